#include "watcher/LinuxBrowserNames.h"

namespace LinuxBrowserNames {

namespace {

struct Row
{
    Family family;
    std::initializer_list<const char *> processes;
    std::initializer_list<const char *> windowClasses;
    // The Name= of the build's desktop entry.
    std::initializer_list<const char *> applicationNames;
};

// One row per build; a name may stand in more than one row of the same family.
const Row kRows[] = {
    // Debian's Firefox ESR; "Navigator" is the instance part Mozilla's browsers give their windows.
    {Family::Firefox, {"firefox-esr"}, {"firefox-esr", "Navigator"}, {"Firefox ESR"}},
    // Mozilla's own build, Snap and Flatpak.
    {Family::Firefox, {"firefox"}, {"firefox", "org.mozilla.firefox"}, {"Firefox", "Firefox Web Browser"}},
    // Debian's Chromium.
    {Family::Chromium, {"chromium"}, {"Chromium"}, {"Chromium Web Browser"}},
    // Chromium as other distributions and Snap name it, and Flatpak.
    {Family::Chromium, {"chromium-browser"}, {"chromium-browser", "org.chromium.Chromium"}, {"Chromium"}},
    // Google's build, Chromium's Snap and most Chromium packagings run as "chrome".
    {Family::Chromium, {"chrome"}, {"google-chrome-stable", "com.google.Chrome"}, {"Google Chrome"}},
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

bool isApplicationName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const Row &row : kRows) {
        for (const auto &names : {row.applicationNames, row.windowClasses}) {
            for (const char *known : names) {
                if (name == QLatin1String(known))
                    return true;
            }
        }
    }
    return false;
}

} // namespace LinuxBrowserNames
