#include "TargetMatchLists.h"

#include "model/targets/TargetListHandler.h"

#include <QDir>

int ProcessedTargets::indexOfType(const QString &type)
{
    static const QHash<QString, int> indexes{
        {QStringLiteral("URL"), Url},
        {QStringLiteral("Title"), Title},
        {QStringLiteral("Window Title"), WindowTitle},
        {QStringLiteral("Process Name"), ProcessName},
        {QStringLiteral("Process Path"), ProcessPath},
        {QStringLiteral("Window Class"), WindowClass},
        {QStringLiteral("Application Name"), ApplicationName},
        {QStringLiteral("Program Signature"), ProgramSignature},
        {QStringLiteral("Folder Location"), FolderLocation},
    };
    return indexes.value(type, -1);
}

void addToMatchList(TargetMatchLists &lists, const QString &value, int matchType)
{
    // An empty pattern would match every value; it matches nothing instead.
    if (value.isEmpty())
        return;
    switch (matchType) {
    case TargetMatchType::Regex: {
        QRegularExpression re(value, QRegularExpression::CaseInsensitiveOption);
        // Compile here on the worker, never on the first match. A pattern that
        // does not compile would never match and would warn on every match.
        re.optimize();
        if (!re.isValid()) {
            qCWarning(lcTargetListHandler) << "TargetListHandler: invalid regular expression skipped:" << value
                                           << re.errorString();
            break;
        }
        lists.regexes.append(std::move(re));
        break;
    }
    case TargetMatchType::Exact:
        lists.exact.insert(value.toLower());
        break;
    case TargetMatchType::StartsWith:
        lists.startsWith.append(value);
        break;
    case TargetMatchType::EndsWith:
        lists.endsWith.append(value);
        break;
    default:
        lists.contains.append(value);
        lists.containsFolded.append(value.toCaseFolded());
        break;
    }
}

namespace {

bool isBareDomain(const QString &value)
{
    return !value.isEmpty() && value.contains(QLatin1Char('.')) && !value.contains(QLatin1Char('/'))
        && !value.contains(QLatin1Char(' ')) && !value.contains(QLatin1Char(':'))
        && !value.startsWith(QLatin1Char('.'));
}

} // namespace

ProcessedTargets buildProcessedTargets(const QStringList &types, const QStringList &values,
                                       const QList<int> &matchTypes)
{
    ProcessedTargets result;
    if (types.size() != values.size() || types.size() != matchTypes.size()) {
        qCWarning(lcTargetListHandler) << "TargetListHandler: list size mismatch in processList:" << types.size()
                                       << values.size() << matchTypes.size();
        return result;
    }
    for (qsizetype i = 0; i < types.size(); ++i) {
        // A list keeps the retired domain as written; it blocks the present one.
        QString value = TargetListHandler::withCurrentDomains(values.at(i));
        int matchType = matchTypes.at(i);
        if (matchType != TargetMatchType::Regex && value.contains(QLatin1Char('*'))
            && !value.contains(QLatin1Char('|'))) {
            value = TargetListHandler::wildcardToRegEx(value);
            matchType = TargetMatchType::Regex;
        }
        const int index = ProcessedTargets::indexOfType(types.at(i));
        if (index < 0)
            continue;
        TargetMatchLists &lists = result.lists[index];
        switch (index) {
        case ProcessedTargets::Url:
            value = TargetListHandler::cleanUrl(value);
            if (matchType == TargetMatchType::Contains && isBareDomain(value))
                lists.domains.insert(value.toLower());
            else
                addToMatchList(lists, value, matchType);
            break;
        case ProcessedTargets::ProcessPath:
            addToMatchList(lists, QDir::fromNativeSeparators(value), matchType);
            break;
        default:
            addToMatchList(lists, value, matchType);
            break;
        }
    }
    for (TargetMatchLists &lists : result.lists) {
        if (!lists.containsFolded.isEmpty())
            lists.containsIndex.build(lists.containsFolded);
    }
    return result;
}

qsizetype firstContainsMatch(const TargetMatchLists &lists, const QString &folded)
{
    if (lists.containsIndex.patternCount() == lists.containsFolded.size())
        return lists.containsIndex.firstMatch(folded);
    // Lists filled by hand, without an index.
    for (qsizetype i = 0; i < lists.containsFolded.size(); ++i) {
        if (folded.contains(lists.containsFolded.at(i)))
            return i;
    }
    return -1;
}
