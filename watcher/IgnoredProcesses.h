#pragma once

#include <QStringList>

// Process names that neither the process table nor the window table records,
// in their listed order (some repeat).
const QStringList &ignoredProcessNames();
