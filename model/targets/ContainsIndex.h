#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

// Every "contains" pattern of one list in a single automaton, so that a value
// is scanned once rather than once per pattern (the plan tick runs hundreds of
// patterns against every window title). Compares UTF-16 code units exactly,
// as QString::contains does; callers fold the case of both sides first.
class ContainsIndex
{
public:
    void build(const QStringList &patterns);
    void clear();

    // The number of patterns the index was built from.
    qsizetype patternCount() const { return m_patternCount; }
    // The list index of the first pattern, in list order, that occurs in the text; -1 when none does.
    qsizetype firstMatch(QStringView text) const { return scan(text, false); }
    bool matchesAny(QStringView text) const { return scan(text, true) >= 0; }

private:
    struct Node {
        int firstEdge = 0;
        int edgeCount = 0;
        int fail = 0;
        int best = -1; // lowest pattern index ending here or at a suffix of here
    };
    struct Edge {
        char16_t c;
        int next;
    };

    qsizetype scan(QStringView text, bool anyMatch) const;
    int child(int node, char16_t c) const;

    std::vector<Node> m_nodes;
    std::vector<Edge> m_edges;
    // The root's moves on ASCII, the state the scan sits in most of the time.
    std::array<int, 128> m_rootAscii{};
    qsizetype m_patternCount = 0;
};
