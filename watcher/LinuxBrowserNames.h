#pragma once

#include <QString>

#include <optional>

// The names the browsers run under on Linux: the distributions' own builds
// (Debian's firefox-esr and chromium) and the common packaged builds. Window
// classification, process type and browser family all read this one table, so
// that they cannot disagree about a browser.
namespace LinuxBrowserNames {

enum class Family { Chromium, Firefox };

// By the process name, as the kernel reports it (compared with case).
std::optional<Family> familyOfProcess(const QString &processName);
// By the class part of WM_CLASS, or an application name taken from it (whole
// name, without regard to case).
std::optional<Family> familyOfWindowClass(const QString &windowClass);
// Whether the name is one the watcher records a browser's time under: the
// name its desktop entry gives, or the window class where no entry names it
// (whole name, with case, as the statistics compare names).
bool isApplicationName(const QString &name);

} // namespace LinuxBrowserNames
