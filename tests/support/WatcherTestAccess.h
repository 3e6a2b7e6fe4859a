#pragma once

#include "watcher/Watcher.h"

// The watcher's state for tests to script: the records, tables and flags
// that only the watcher writes in the program.
class WatcherTestAccess
{
public:
    static WatcherState &state(Watcher &watcher) { return watcher.m_state; }
    // Whether the signed-in account counts as a test account.
    static void setQueltPC(Watcher &watcher, bool on) { watcher.m_queltPC = on; }
    // As the desktop tells of a new front window.
    static void activeWindowChanged(Watcher &watcher) { watcher.activeWindowChanged(); }
};
