#include "approvals/StopCodeTable.h"

#include "approvals/StopCodeDerivation.h"

#include <QList>

#include <memory>

namespace StopCodeTable {

namespace {
// A table made at run time, and the texts its entries point into.
struct SeededTable
{
    QList<QByteArray> texts;
    Entry entries[StopCodeDerivation::kDays];
};

struct InUse
{
    std::unique_ptr<SeededTable> seeded;
    const Entry *entries = kBuiltIn;
};

InUse &inUse()
{
    static InUse table;
    return table;
}
} // namespace

bool isSetUp()
{
    return inUse().entries != nullptr;
}

const Entry *entry(int index)
{
    if (!isSetUp() || index < 0 || index >= StopCodeDerivation::kDays)
        return nullptr;
    return &inUse().entries[index];
}

bool isCodeOf(int month, int day, const QString &code)
{
    const Entry *found = entry(StopCodeDerivation::dayIndex(month, day));
    if (!found || code.size() != StopCodeDerivation::kCodeLength)
        return false;
    const QByteArray hashed = StopCodeDerivation::hash(QByteArray(found->salt), code);
    bool match = false;
    // Every hash is compared, so the time taken does not tell which one matched.
    for (const char *stored : found->hashes)
        match = (hashed == QByteArray(stored)) || match;
    return match;
}

void useSeed(const QByteArray &seed)
{
    InUse &table = inUse();
    table.entries = nullptr;
    table.seeded.reset();
    if (seed.isEmpty())
        return;
    auto made = std::make_unique<SeededTable>();
    made->texts.reserve(StopCodeDerivation::kDays * (1 + StopCodeDerivation::kCodesPerDay));
    for (int index = 0; index < StopCodeDerivation::kDays; ++index) {
        int month = 0;
        int day = 0;
        StopCodeDerivation::dayOf(index, month, day);
        const QByteArray salt = StopCodeDerivation::salt(seed, month, day);
        made->texts.append(salt);
        made->entries[index].salt = made->texts.last().constData();
        const QStringList codes = StopCodeDerivation::codes(seed, month, day);
        for (int i = 0; i < StopCodeDerivation::kCodesPerDay; ++i) {
            made->texts.append(StopCodeDerivation::hash(salt, codes.at(i)));
            made->entries[index].hashes[i] = made->texts.last().constData();
        }
    }
    table.seeded = std::move(made);
    table.entries = table.seeded->entries;
}

} // namespace StopCodeTable
