#include "platform/apppaths.h"
