#pragma once

// Debian's browsers as installed, started by a test on its X server with a
// home and a fresh profile of their own, showing a page given by address.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "platform/desktop/UtilsLinux.h"

#include <unistd.h>

namespace TestBrowser {

// Preferences that keep a fresh Firefox profile from opening pages of its own.
inline const char *firefoxPrefs()
{
    return R"(user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("startup.homepage_welcome_url.additional", "");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionPolicyBypassNotification", true);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.tabs.warnOnClose", false);
user_pref("browser.warnOnQuit", false);
user_pref("app.update.enabled", false);
)";
}

// Starts `program` ("chromium" or "firefox-esr") in `process` with its home
// in `home`; false when it is not installed or does not start.
inline bool start(QProcess &process, const QString &program, const QStringList &extra, const QString &url,
                  QProcessEnvironment env, const QTemporaryDir &home)
{
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty() || !home.isValid())
        return false;
    QStringList args;
    if (program == QLatin1String("chromium")) {
        if (::geteuid() == 0)
            args << QStringLiteral("--no-sandbox");
        args << QStringLiteral("--disable-background-networking") << QStringLiteral("--no-first-run")
             << QStringLiteral("--disable-component-update") << QStringLiteral("--disable-sync")
             << QStringLiteral("--disable-gpu") << QStringLiteral("--no-default-browser-check")
             << QStringLiteral("--password-store=basic") << QStringLiteral("--user-data-dir=") + home.filePath("profile");
    } else {
        QDir().mkpath(home.filePath("profile"));
        QFile prefs(home.filePath("profile/user.js"));
        if (!prefs.open(QIODevice::WriteOnly))
            return false;
        prefs.write(firefoxPrefs());
        prefs.close();
        args << QStringLiteral("--no-remote") << QStringLiteral("-profile") << home.filePath("profile");
    }
    args << extra << url;
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath("config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath("cache"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(exe, args);
    return process.waitForStarted(10000);
}

// The window whose title holds `text`, polled for while the event loop
// runs (a browser starts in seconds on a loaded machine); 0 when none came.
inline int waitForWindow(const QString &text, int timeoutMs)
{
    int found = 0;
    (void)QTest::qWaitFor(
        [&] {
            for (const int id : UtilsLinux::windowIdList()) {
                if (UtilsLinux::getWindowTitle(id).contains(text)) {
                    found = id;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

// Ends the browser: asked first, then killed.
inline void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace TestBrowser
