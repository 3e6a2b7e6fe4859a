#include "watcher/WindowClassification.h"

#include "watcher/LinuxBrowserNames.h"

#include <QElapsedTimer>
#include <QSet>
#include <QStringList>

Q_LOGGING_CATEGORY(lcWindowClassification, "zelmora.watcher.windowclassification")

namespace {

const QSet<QString> &knownBrowserProcesses()
{
    static const QSet<QString> names{
        QStringLiteral("google chrome"), QStringLiteral("google-chrome"), QStringLiteral("firefox"),
        QStringLiteral("waterfox"),      QStringLiteral("iridium"),       QStringLiteral("brave browser"),
        QStringLiteral("brave-browser"), QStringLiteral("vivaldi"),       QStringLiteral("safari"),
        QStringLiteral("microsoft edge"), QStringLiteral("duckduckgo")};
    return names;
}

const QStringList &browserWindowClasses()
{
    static const QStringList fragments{QStringLiteral("Firefox"), QStringLiteral("Google-chrome"),
                                       QStringLiteral("Brave-browser")};
    return fragments;
}

const QSet<QString> &statsBrowserNames()
{
    static const QSet<QString> names{
        QStringLiteral("FlashPeak Slimjet"), QStringLiteral("Google Chrome"), QStringLiteral("Google-chrome"),
        QStringLiteral("Microsoft Edge"),    QStringLiteral("Internet Explorer"), QStringLiteral("Safari"),
        QStringLiteral("Firefox"),           QStringLiteral("firefox"),       QStringLiteral("waterfox"),
        QStringLiteral("Vivaldi"),           QStringLiteral("Iridium"),       QStringLiteral("Opera"),
        QStringLiteral("Opera Internet Browser"), QStringLiteral("Brave Browser"), QStringLiteral("Brave-browser"),
        QStringLiteral("Wavebox"),           QStringLiteral("LibreWolf"),     QStringLiteral("Arc"),
        QStringLiteral("DuckDuckGo"),        QStringLiteral("Min")};
    return names;
}

} // namespace

WindowInfoData::ProcessType WindowClassification::getProcessType(const QString &processName, const QString &appName,
                                                                 const QString &windowClass, const QString &title)
{
    qCDebug(lcWindowClassification) << "Function called: getProcessType";
    qCDebug(lcWindowClassification) << "Parameters - processName:" << processName << ", appName:" << appName
                                    << ", windowClass:" << windowClass << ", title:" << title;
    const QString lower = processName.toLower();
    qCDebug(lcWindowClassification) << "macOS/Linux detected. processNameLower:" << lower;
    if (knownBrowserProcesses().contains(lower)) {
        qCDebug(lcWindowClassification) << "Known browser process detected. Returning: BROWSER";
        return WindowInfoData::BROWSER;
    }
    for (const QString &fragment : browserWindowClasses()) {
        if (windowClass.contains(fragment)) {
            qCDebug(lcWindowClassification).nospace() << "Matched browser window class: " << fragment
                                                      << ". Returning: BROWSER";
            return WindowInfoData::BROWSER;
        }
    }
    if (LinuxBrowserNames::familyOfProcess(processName) || LinuxBrowserNames::familyOfWindowClass(windowClass)) {
        qCDebug(lcWindowClassification) << "Linux browser name detected. Returning: BROWSER";
        return WindowInfoData::BROWSER;
    }
    qCDebug(lcWindowClassification) << "No match found. Returning: APPLICATION";
    return WindowInfoData::APPLICATION;
}

bool WindowClassification::isTerminal(const WindowInfoData &info, bool withDevelopmentEnvironments)
{
    if (info.processType != WindowInfoData::APPLICATION)
        return false;
    const QString &name = info.processName;
    if (name == QLatin1String("Terminal") || name == QLatin1String("iTerm2") || name == QLatin1String("gnome-terminal"))
        return true;
    if (!withDevelopmentEnvironments)
        return false;
    const bool codeEditor = info.appName == QLatin1String("Visual Studio Code") || name == QLatin1String("code")
        || name == QLatin1String("Code");
    if (name.contains(QLatin1String("pycharm")) || name.contains(QLatin1String("idea"))
        || name == QLatin1String("IntelliJ IDEA") || name == QLatin1String("PyCharm"))
        return true;
    return codeEditor;
}

bool WindowClassification::isTaskManagerApp(const WindowInfoData &info)
{
    return info.title == QLatin1String("System Monitor");
}

bool WindowClassification::isLocation(const WindowInfoData &info)
{
    if (info.processType == WindowInfoData::BROWSER)
        return false;
    return info.processName.compare(QLatin1String("nautilus"), Qt::CaseInsensitive) == 0;
}

QString WindowClassification::getFolderLocation(const WindowInfoData &info)
{
    QElapsedTimer elapsed;
    elapsed.start();
    qCDebug(lcWindowClassification) << "WindowControllerMain::getFolderLocation()" << info.appName << info.title
                                    << info.folderLocation;
    const QString folder = info.processType == WindowInfoData::APPLICATION ? getFinderLocation(info.appName)
                                                                           : QStringLiteral("");
    if (folder != info.folderLocation)
        qCInfo(lcWindowClassification) << "Found new folder location:" << info.appName << info.title << folder;
    qCDebug(lcWindowClassification) << "QString WindowControllerMain::getFolderLocation(WindowInfoData&)"
                                    << "Elapsed time:" << elapsed.elapsed() << "ms";
    return folder;
}

QString WindowClassification::getFinderLocation(const QString &)
{
    // No file manager on this desktop tells which folder it shows.
    return QStringLiteral("");
}

bool WindowClassification::isUninstaller(const WindowInfoData &)
{
    return false;
}

bool WindowClassification::isStatsAppBrowser(const QString &name)
{
    // The names the watcher gives the Linux builds come from the table its classification reads.
    return statsBrowserNames().contains(name) || LinuxBrowserNames::isApplicationName(name);
}
