#include "scores/bestresults.h"

bool updateBestResults(QWidget *, int, const BestResult &)
{
    return false;
}
