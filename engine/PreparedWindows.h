#pragma once

#include "model/targets/TargetListHandler.h"
#include "watcher/WindowInfoData.h"

#include <QString>

#include <optional>
#include <unordered_map>

// The texts of a watched window made ready once for the application tests of
// every plan of a tick (each lower-cased or folded once, not once per plan).
struct PreparedWindow
{
    explicit PreparedWindow(const WindowInfoData &r)
        : process(r.processName, r.processPath)
        , appName(r.appName)
        , signature(r.programSignature)
        , title(r.title)
        , windowClass(r.windowClass)
    {
    }

    // Still made from the record's current texts.
    bool matches(const WindowInfoData &r) const
    {
        return process.name.text() == r.processName && process.rawPath == r.processPath
            && appName.text() == r.appName && signature.text() == r.programSignature && title.text() == r.title
            && windowClass.text() == r.windowClass;
    }

    PreparedProcess process;
    MatchValue appName;
    MatchValue signature;
    MatchValue title;
    MatchValue windowClass;
};

// The prepared windows by window id. An entry is used only while it still
// matches the record's texts, so a record changed in the middle of a tick
// (a website block refreshes its title) is made ready again.
class PreparedWindows
{
public:
    const PreparedWindow &target(const WindowInfoData &r) { return fresh(m_target, r); }

    const PreparedWindow &window(const WindowInfoData &r, qsizetype tableSize)
    {
        // Closed windows leave entries behind; start again once they outnumber the table.
        if (m_windows.size() > size_t(2 * tableSize + 16))
            m_windows.clear();
        return fresh(m_windows[r.windowID], r);
    }

private:
    static const PreparedWindow &fresh(std::optional<PreparedWindow> &slot, const WindowInfoData &r)
    {
        if (!slot || !slot->matches(r))
            slot.emplace(r);
        return *slot;
    }

    std::optional<PreparedWindow> m_target;
    std::unordered_map<int, std::optional<PreparedWindow>> m_windows;
};
