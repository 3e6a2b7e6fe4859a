#include "watcher/LinuxBrowserNames.h"

namespace LinuxBrowserNames {

namespace {

struct Row
{
    Family family;
    std::initializer_list<const char *> processes;
    std::initializer_list<const char *> windowClasses;
};

// One row per build; a name may stand in more than one row of the same family.
const Row kRows[] = {
    // Debian's Firefox ESR; "Navigator" is the instance part Mozilla's browsers give their windows.
    {Family::Firefox, {"firefox-esr"}, {"firefox-esr", "Navigator"}},
    // Mozilla's own build, Snap and Flatpak.
    {Family::Firefox, {"firefox"}, {"firefox", "org.mozilla.firefox"}},
    // Debian's Chromium.
    {Family::Chromium, {"chromium"}, {"Chromium"}},
    // Chromium as other distributions and Snap name it, and Flatpak.
    {Family::Chromium, {"chromium-browser"}, {"chromium-browser", "org.chromium.Chromium"}},
    // Google's build, Chromium's Snap and most Chromium packagings run as "chrome".
    {Family::Chromium, {"chrome"}, {"google-chrome-stable", "com.google.Chrome"}},
};

} // namespace

std::optional<Family> familyOfProcess(const QString &processName)
{
    if (processName.isEmpty())
        return std::nullopt;
    for (const Row &row : kRows) {
        for (const char *name : row.processes) {
            if (processName == QLatin1String(name))
                return row.family;
        }
    }
    return std::nullopt;
}

std::optional<Family> familyOfWindowClass(const QString &windowClass)
{
    if (windowClass.isEmpty())
        return std::nullopt;
    for (const Row &row : kRows) {
        for (const char *name : row.windowClasses) {
            if (windowClass.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return row.family;
        }
    }
    return std::nullopt;
}

} // namespace LinuxBrowserNames
