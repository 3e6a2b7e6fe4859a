#pragma once

#include "model/targets/TargetListHandler.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <unordered_map>
#include <vector>

// Whether some running process fails a plan's application lists, asked of
// every plan every second. The watcher's table is made ready once (each name
// lower-cased once, not once per plan), and a plan's answer stands until the
// table or the plan's lists change, so a steady tick tests nothing again.
class BackgroundProcessCheck
{
public:
    using Table = QHash<int, QPair<QString, QString>>;

    bool anyBlocked(const TargetListHandler &apps, const Table &table)
    {
        refresh(table);
        const TargetListHandler::MatchState state = apps.matchState();
        if (const auto it = m_answers.find(state.instance); it != m_answers.end() && it->second.state == state)
            return it->second.blocked;
        bool blocked = false;
        for (const PreparedProcess &process : m_processes) {
            QString reason;
            if (!apps.isProcessPassed(process, reason)) {
                blocked = true;
                break;
            }
        }
        m_answers[state.instance] = {state, blocked};
        return blocked;
    }

private:
    struct Answer {
        TargetListHandler::MatchState state;
        bool blocked = false;
    };

    // The copy kept here shares the table's data; any change of the table,
    // in place or by assignment, leaves that sharing. The watcher reads the
    // table anew at every window change, mostly finding the same processes:
    // equal contents keep the answers.
    void refresh(const Table &table)
    {
        if (m_valid && table.isSharedWith(m_snapshot))
            return;
        if (m_valid && table == m_snapshot) {
            m_snapshot = table;
            return;
        }
        m_snapshot = table;
        m_processes.clear();
        m_processes.reserve(size_t(table.size()));
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            m_processes.emplace_back(it->first, it->second);
        m_answers.clear();
        m_valid = true;
    }

    Table m_snapshot;
    std::vector<PreparedProcess> m_processes;
    std::unordered_map<quint64, Answer> m_answers; // by handler instance
    bool m_valid = false;
};
