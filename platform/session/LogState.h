#pragma once

#include <QMutex>
#include <QString>

// The active log file (empty: nothing is logged to a file) and the lock the
// log writer holds while it appends a line.
extern QString g_logPath;
extern QMutex g_logMutex;
