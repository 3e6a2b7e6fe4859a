// The native-messaging manifests that let each supported browser start navbridge.

#include "bridge/ControllerAddonServer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

struct BrowserRow
{
    ControllerAddonServer::BrowserType type;
    std::initializer_list<const char *> executables; // any of them found on the path
    const char *hostFolder; // relative to the home folder
};

// In setup order.
const BrowserRow kBrowsers[] = {
    {ControllerAddonServer::Chrome, {"google-chrome"}, ".config/google-chrome/NativeMessagingHosts"},
    {ControllerAddonServer::Chromium, {"chromium-browser", "chromium"}, ".config/chromium/NativeMessagingHosts"},
    {ControllerAddonServer::Brave, {"brave-browser"}, ".config/BraveSoftware/Brave-Browser/NativeMessagingHosts"},
    {ControllerAddonServer::Vivaldi, {"vivaldi"}, ".config/vivaldi/NativeMessagingHosts"},
    {ControllerAddonServer::Edge, {"microsoft-edge"}, ".config/microsoft-edge/NativeMessagingHosts"},
    {ControllerAddonServer::Opera, {"opera"}, ".config/opera/NativeMessagingHosts"},
    {ControllerAddonServer::Thorium, {"thorium-browser"}, ".config/thorium-browser/NativeMessagingHosts"},
    {ControllerAddonServer::Firefox, {"firefox", "firefox-esr"}, ".mozilla/native-messaging-hosts"},
    {ControllerAddonServer::Waterfox, {"waterfox"}, ".waterfox/native-messaging-hosts"},
    {ControllerAddonServer::LibreWolf, {"librewolf"}, ".librewolf/native-messaging-hosts"},
    {ControllerAddonServer::Blisk, {"blisk"}, ".config/Blisk/NativeMessagingHosts"},
    {ControllerAddonServer::Zen, {"zen"}, ".config/zen/NativeMessagingHosts"},
    {ControllerAddonServer::SlimBrowser, {"slimbrowser"}, ".config/slimbrowser/NativeMessagingHosts"},
    {ControllerAddonServer::Vieb, {"vieb"}, ".config/Vieb/NativeMessagingHosts"},
    {ControllerAddonServer::Qutebrowser, {"qutebrowser"}, ".config/qutebrowser/NativeMessagingHosts"},
    {ControllerAddonServer::Steam, {"steam"}, ".steam/steam/native-messaging-hosts"},
};

const BrowserRow *findRow(ControllerAddonServer::BrowserType type)
{
    for (const BrowserRow &row : kBrowsers) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

bool usesFirefoxForm(ControllerAddonServer::BrowserType type)
{
    return type == ControllerAddonServer::Firefox || (type >= 12 && type <= 15);
}

} // namespace

void ControllerAddonServer::setupBrowserIntegration()
{
    qInfo() << "Starting browser integration setup...";
    for (const BrowserRow &row : kBrowsers) {
        if (isBrowserInstalled(row.type))
            createAddonFiles(row.type);
    }
    qInfo() << "Browser integration setup finished.";
}

bool ControllerAddonServer::isBrowserInstalled(BrowserType type) const
{
    const BrowserRow *row = findRow(type);
    if (!row)
        return false;
    for (const char *executable : row->executables) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(executable)).isEmpty())
            return true;
    }
    return false;
}

QString ControllerAddonServer::addonHostPath(BrowserType type) const
{
    const BrowserRow *row = findRow(type);
    if (!row) {
        qWarning() << "Unknown browser type for Linux addon path:" << int(type);
        return QString();
    }
    const QString folder = QDir::homePath() + QLatin1Char('/') + QString::fromLatin1(row->hostFolder);
    // A browser that was never started has no folder of its own yet. Firefox
    // reads its per-user hosts from ~/.mozilla even where its profiles live
    // elsewhere, so that folder is made when missing.
    if (type != Firefox && !QFileInfo(folder).dir().exists())
        return QString();
    if (QFileInfo::exists(folder))
        return folder;
    if (QDir().mkpath(folder))
        return folder;
    qCritical().noquote() << "Cannot create native messaging directory:" << folder;
    return QString();
}

QString ControllerAddonServer::manifestFromTemplate(const QString &templateText, const QString &hostPath)
{
    QStringList lines = templateText.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    // Qt's JSON writer gives the escaped string; the brackets of the array are cut off.
    QByteArray quoted = QJsonDocument(QJsonArray{hostPath}).toJson(QJsonDocument::Compact);
    quoted = quoted.mid(1, quoted.size() - 2);
    for (QString &line : lines) {
        if (line.contains(QLatin1String("\"path\": \""))) {
            line = QStringLiteral("    \"path\": ") + QString::fromUtf8(quoted) + QLatin1Char(',');
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString ControllerAddonServer::ownChromiumExtensionId(const QString &applicationName)
{
    QFile templateFile(QStringLiteral(":/resources/NativeMessagingHost/chrome/com.") + applicationName.toLower()
                       + QStringLiteral(".navbridge.json"));
    if (!templateFile.open(QIODevice::ReadOnly))
        return QString();
    const QString origin = QJsonDocument::fromJson(templateFile.readAll())
                               .object()
                               .value(QStringLiteral("allowed_origins"))
                               .toArray()
                               .at(0)
                               .toString();
    const QString prefix = QStringLiteral("chrome-extension://");
    if (!origin.startsWith(prefix))
        return QString();
    QString id = origin.mid(prefix.size());
    if (id.endsWith(QLatin1Char('/')))
        id.chop(1);
    return id;
}

void ControllerAddonServer::createAddonFiles(BrowserType type)
{
    const QString form = usesFirefoxForm(type) ? QStringLiteral("firefox") : QStringLiteral("chrome");
    const QString folder = addonHostPath(type);
    if (folder.isEmpty())
        return;

    const QString fileName =
        QStringLiteral("com.") + QCoreApplication::applicationName().toLower() + QStringLiteral(".navbridge.json");
    const QString templatePath = QStringLiteral(":/resources/NativeMessagingHost/") + form + QLatin1Char('/') + fileName;
    QFile templateFile(templatePath);
    if (!templateFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical().noquote() << "Cannot open resource template:" << templatePath;
        return;
    }
    const QString manifest = manifestFromTemplate(QString::fromUtf8(templateFile.readAll()),
                                                  QCoreApplication::applicationDirPath() + QStringLiteral("/navbridge"));

    const QString target = folder + QLatin1Char('/') + fileName;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        qCritical().noquote() << "Cannot open for writing:" << target;
        return;
    }
    out.write(manifest.toUtf8());
    out.close();
}
