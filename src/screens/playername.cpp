#include "screens/playername.h"

QString PlayerName;

QString playerNameFromAnswer(const QString &answer)
{
    return answer.isEmpty() ? QStringLiteral("vriendje") : answer;
}
