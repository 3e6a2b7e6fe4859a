#include "approvals/StopCodeTable.h"

#include "approvals/StopCodeDerivation.h"

namespace StopCodeTable {

bool isCodeOf(int month, int day, const QString &code)
{
    const int index = StopCodeDerivation::dayIndex(month, day);
    if (index < 0 || code.size() != StopCodeDerivation::kCodeLength)
        return false;
    const Entry &entry = kEntries[index];
    const QByteArray hashed = StopCodeDerivation::hash(QByteArray(entry.salt), code);
    bool found = false;
    // Every hash is compared, so the time taken does not tell which one matched.
    for (const char *stored : entry.hashes)
        found = (hashed == QByteArray(stored)) || found;
    return found;
}

} // namespace StopCodeTable
