#include "LogState.h"

QString g_logPath;
QMutex g_logMutex;
