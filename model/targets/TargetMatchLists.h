#pragma once

#include "model/targets/ContainsIndex.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

// One target of a list: its type word, value and match type.
struct TargetKey
{
    QString type;
    QString value;
    int matchType = 0;

    friend bool operator==(const TargetKey &a, const TargetKey &b)
    {
        return a.matchType == b.matchType && a.type == b.type && a.value == b.value;
    }
};

inline size_t qHash(const TargetKey &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, key.type, key.value, key.matchType);
}

// Match types of a target entry.
namespace TargetMatchType {
enum : int { Contains = 0, Regex = 1, Exact = 2, StartsWith = 3, EndsWith = 4 };
}

// The values of one target type of one side, filed by how they are compared.
// Built on a worker and moved to the GUI thread, so it is never copied.
struct TargetMatchLists
{
    QSet<QString> exact;              // lower-cased Exact values
    QSet<QString> domains;            // lower-cased bare domains of "URL" Contains targets
    QStringList startsWith;
    QStringList endsWith;
    QStringList contains;
    QStringList containsFolded;        // case-folded copies of contains: one fold per match, not per pair
    ContainsIndex containsIndex;       // containsFolded in one automaton, built with the lists
    QList<QRegularExpression> regexes; // compiled, case-insensitive

    TargetMatchLists() = default;
    TargetMatchLists(TargetMatchLists &&) noexcept = default;
    TargetMatchLists &operator=(TargetMatchLists &&) noexcept = default;
    TargetMatchLists(const TargetMatchLists &) = delete;
    TargetMatchLists &operator=(const TargetMatchLists &) = delete;

    bool isEmpty() const
    {
        return exact.isEmpty() && domains.isEmpty() && startsWith.isEmpty() && endsWith.isEmpty()
            && contains.isEmpty() && regexes.isEmpty();
    }
};

// The match lists of one side of a handler, one per target type.
struct ProcessedTargets
{
    enum TypeIndex : int {
        Url = 0,
        Title,
        WindowTitle,
        ProcessName,
        ProcessPath,
        WindowClass,
        ApplicationName,
        ProgramSignature,
        FolderLocation,
        TypeCount
    };

    std::array<TargetMatchLists, TypeCount> lists;
    QStringList allValues; // block side only: every raw block value, for the clipboard test

    ProcessedTargets() = default;
    ProcessedTargets(ProcessedTargets &&) noexcept = default;
    ProcessedTargets &operator=(ProcessedTargets &&) noexcept = default;

    const TargetMatchLists &operator[](TypeIndex i) const { return lists[i]; }
    TargetMatchLists &operator[](TypeIndex i) { return lists[i]; }

    // The index of a type word, -1 for a word without match lists.
    static int indexOfType(const QString &type);
};

// Files one value into the lists by its match type.
void addToMatchList(TargetMatchLists &lists, const QString &value, int matchType);

// The index of the first folded contains pattern in the folded value, -1 when none.
qsizetype firstContainsMatch(const TargetMatchLists &lists, const QString &folded);

// Builds the match lists of one side from its three parallel lists.
ProcessedTargets buildProcessedTargets(const QStringList &types, const QStringList &values,
                                       const QList<int> &matchTypes);

// A value to test against many lists: its lower-cased and case-folded forms
// are made on first use and kept, so that the lists of fifty plans cost one
// conversion instead of fifty.
class MatchValue
{
public:
    explicit MatchValue(const QString &text)
        : m_text(text)
    {
    }
    MatchValue(const QString &text, const QString &lower)
        : m_text(text)
        , m_lower(lower)
        , m_hasLower(true)
    {
    }

    const QString &text() const { return m_text; }
    const QString &lower() const
    {
        if (!m_hasLower) {
            m_lower = m_text.toLower();
            m_hasLower = true;
        }
        return m_lower;
    }
    const QString &folded() const
    {
        if (!m_hasFolded) {
            m_folded = m_text.toCaseFolded();
            m_hasFolded = true;
        }
        return m_folded;
    }

private:
    QString m_text;
    mutable QString m_lower;
    mutable QString m_folded;
    mutable bool m_hasLower = false;
    mutable bool m_hasFolded = false;
};

// The list tests of the matchers.
bool matchDomainContains(const QSet<QString> &domains, const QString &value, QString *matched);
bool matchListAllows(const TargetMatchLists &lists, const QString &value);
bool matchListAllows(const TargetMatchLists &lists, const MatchValue &value);
// kind is the untranslated kind word; it is translated only when a reason is written.
bool matchListBlocks(const TargetMatchLists &lists, const QString &value, const char *kind, QString &reason);
bool matchListBlocks(const TargetMatchLists &lists, const MatchValue &value, const char *kind, QString &reason);
