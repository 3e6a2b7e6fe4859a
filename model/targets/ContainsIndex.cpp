#include "model/targets/ContainsIndex.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace {
int better(int a, int b)
{
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return std::min(a, b);
}
} // namespace

void ContainsIndex::clear()
{
    m_nodes.clear();
    m_edges.clear();
    m_rootAscii.fill(-1);
    m_patternCount = 0;
}

void ContainsIndex::build(const QStringList &patterns)
{
    clear();
    m_patternCount = patterns.size();

    // A plain trie first, children in insertion order.
    std::vector<std::vector<Edge>> children(1);
    std::vector<int> best(1, -1);
    const auto findChild = [&](int node, char16_t c) {
        for (const Edge &e : children[size_t(node)]) {
            if (e.c == c)
                return e.next;
        }
        return -1;
    };
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        const QString &p = patterns.at(i);
        if (p.isEmpty())
            continue; // matches nothing, as in the list itself
        int node = 0;
        for (const QChar ch : p) {
            const char16_t c = ch.unicode();
            int next = findChild(node, c);
            if (next < 0) {
                next = int(children.size());
                children[size_t(node)].push_back({c, next});
                children.emplace_back();
                best.push_back(-1);
            }
            node = next;
        }
        best[size_t(node)] = better(best[size_t(node)], int(i));
    }

    // Failure links breadth first; a node's best takes in that of its
    // longest proper suffix, whose own best is final by then.
    std::vector<int> fail(children.size(), 0);
    std::deque<int> queue;
    for (const Edge &e : children[0])
        queue.push_back(e.next);
    while (!queue.empty()) {
        const int u = queue.front();
        queue.pop_front();
        best[size_t(u)] = better(best[size_t(u)], best[size_t(fail[size_t(u)])]);
        for (const Edge &e : children[size_t(u)]) {
            int f = fail[size_t(u)];
            int target = findChild(f, e.c);
            while (target < 0 && f != 0) {
                f = fail[size_t(f)];
                target = findChild(f, e.c);
            }
            fail[size_t(e.next)] = target < 0 ? 0 : target;
            queue.push_back(e.next);
        }
    }

    m_nodes.resize(children.size());
    for (size_t n = 0; n < children.size(); ++n) {
        std::vector<Edge> &edges = children[n];
        std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.c < b.c; });
        Node &node = m_nodes[n];
        node.firstEdge = int(m_edges.size());
        node.edgeCount = int(edges.size());
        node.fail = fail[n];
        node.best = best[n];
        m_edges.insert(m_edges.end(), edges.begin(), edges.end());
    }
    for (const Edge &e : children[0]) {
        if (e.c < 128)
            m_rootAscii[e.c] = e.next;
    }
}

int ContainsIndex::child(int node, char16_t c) const
{
    if (node == 0 && c < 128)
        return m_rootAscii[c];
    const Node &n = m_nodes[size_t(node)];
    const Edge *first = m_edges.data() + n.firstEdge;
    const Edge *last = first + n.edgeCount;
    const Edge *it = std::lower_bound(first, last, c, [](const Edge &e, char16_t v) { return e.c < v; });
    return it != last && it->c == c ? it->next : -1;
}

qsizetype ContainsIndex::scan(QStringView text, bool anyMatch) const
{
    if (m_nodes.empty())
        return -1;
    const Node *nodes = m_nodes.data();
    int state = 0;
    int best = -1;
    for (const char16_t *p = text.utf16(), *end = p + text.size(); p != end; ++p) {
        const char16_t c = *p;
        if (state == 0) {
            // No pattern is empty, so the root itself ends none.
            state = c < 128 ? m_rootAscii[c] : child(0, c);
            if (state < 0) {
                state = 0;
                continue;
            }
        } else {
            int next = child(state, c);
            while (next < 0 && state != 0) {
                state = nodes[state].fail;
                next = child(state, c);
            }
            state = next < 0 ? 0 : next;
        }
        const int here = nodes[state].best;
        if (here >= 0) {
            best = better(best, here);
            if (anyMatch || best == 0)
                return best;
        }
    }
    return best;
}
