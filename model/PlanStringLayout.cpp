// The form of every field of the plan string, so that a string whose fields
// have shifted (one lost or added, a separator inside a value) is told apart
// from a shorter layout and is never read into the wrong fields.
#include "model/PlanStrings.h"
#include "store/base/Separators.h"

#include <algorithm>

namespace {

// Only what a value of the field can never look like tells a shift apart:
// a number that is out of range, a date that does not parse or an unknown
// status word still read as the reader's defaults.
enum class Form { Text, ProtectionWord, Number, StatusWord, Flag, FlagOrEmpty };

// The fields of the current layout, in order; every shorter layout the reader
// knows holds a beginning of it.
constexpr Form kFields[] = {
    Form::Text,           Form::Text,                                        // 0 uuid, 1 name
    Form::ProtectionWord, Form::Text,           Form::Number,                // 2-4 standby
    Form::ProtectionWord, Form::Text,           Form::Number,                // 5-7 active
    Form::ProtectionWord, Form::Text,           Form::Number,                // 8-10 pause
    Form::Text,           Form::Text,           Form::Text,           Form::Text, Form::Text, Form::Text, // 11-16
    Form::Text,           Form::Text,           Form::Text,           Form::Text, // 17-20 lists, rule, schedule
    Form::StatusWord,     Form::Text,           Form::Text,           Form::Flag, // 21-24
    Form::ProtectionWord, Form::Text,           Form::Number,                // 25-27 allowlist
    Form::Number,         Form::Number,         Form::Number,         Form::Number, Form::Number, // 28-32
    Form::Text,           Form::FlagOrEmpty,                                 // 33 screen name, 34 saved to cloud
    Form::Flag,           Form::Number,         Form::Number,         Form::Number, Form::Number, // 35-39 punisher
    Form::Text,           Form::Flag,                                        // 40-41
    Form::Flag,           Form::Flag,           Form::Flag,           Form::Flag, Form::Flag, // 42-46 notices
    Form::Text,           Form::FlagOrEmpty,    Form::Flag,           Form::Text, Form::FlagOrEmpty, // 47-51
    Form::Text,           Form::Text,           Form::Text,           Form::Text, // 52 devices, 53-55 dates
    Form::ProtectionWord, Form::Text,           Form::Number,                // 56-58 skip break
    Form::ProtectionWord, Form::Text,           Form::Number,                // 59-61 disabled
    Form::FlagOrEmpty,    Form::FlagOrEmpty,    Form::FlagOrEmpty,    Form::FlagOrEmpty, // 62-65 overrides
    Form::FlagOrEmpty,    Form::FlagOrEmpty,                                 // 66-67
};
constexpr int kFieldCount = int(sizeof kFields / sizeof kFields[0]);
static_assert(kFieldCount == 68);

bool isProtectionWord(const QString &value)
{
    for (const char *word : {"UNDEFINED", "PASSWORD", "RANDOM", "RANDOMPERFECT", "FORCED", "PARTNERCODE", "BUDDYCODE"}) {
        if (value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool fits(Form form, const QString &value)
{
    switch (form) {
    case Form::Text:
        return true;
    case Form::ProtectionWord:
        // An unknown word would read as unprotected.
        return isProtectionWord(value);
    case Form::Number: {
        const QStringView digits = value.startsWith(u'-') ? QStringView(value).mid(1) : QStringView(value);
        return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    }
    case Form::StatusWord:
        return std::all_of(value.begin(), value.end(), [](QChar c) { return c.isLetter(); });
    case Form::Flag:
        return value == QLatin1String("0") || value == QLatin1String("1");
    case Form::FlagOrEmpty:
        return value.isEmpty() || value == QLatin1String("0") || value == QLatin1String("1");
    }
    return false;
}

} // namespace

bool PlanStrings::isProtectedPlanString(const QString &planString)
{
    // The standby and the active protection: the two a stop has to pass.
    const QStringList items = Separators::split(planString, Separators::SUB);
    for (const int field : {2, 5}) {
        const QString word = items.value(field);
        if (isProtectionWord(word) && word.compare(QLatin1String("UNDEFINED"), Qt::CaseInsensitive) != 0)
            return true;
    }
    return false;
}

int PlanStrings::layoutMismatch(const QStringList &items)
{
    const int fields = int(items.size()) - 1;
    // Each field is followed by a separator, so the last item is empty.
    if (fields < 0 || !items.constLast().isEmpty())
        return qMax(0, fields);
    if (fields > kFieldCount)
        return kFieldCount;
    for (int i = 0; i < fields; ++i) {
        if (!fits(kFields[i], items.at(i)))
            return i;
    }
    return -1;
}
