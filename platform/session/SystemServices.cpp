#include "SystemServices.h"

#include "LogState.h"
#include "UninstallPageConfig.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMessageAuthenticationCode>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QUrlQuery>

#include <pwd.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSystemServices, "zelmora.platform.session.systemservices")

static_assert(sizeof(UninstallPageConfig::signingKey) - 1 == 30, "the uninstall signing key has 30 characters");

namespace {
const QString kRecoverMasterPassword = QStringLiteral("RecoverMasterPassword");
const QString kUninstallUrl = QStringLiteral("Uninstall/Url");
} // namespace

SystemServices::SystemServices(QObject *parent)
    : QObject(parent)
{
}

QString SystemServices::settingsFolder() const
{
    if (!m_settingsFolder.isEmpty())
        return m_settingsFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SystemServices::uninstallIniPath() const
{
    return settingsFolder() + QStringLiteral("/uninstall.ini");
}

QString SystemServices::uninstallSignature(const QString &email, const QByteArray &key)
{
    const QByteArray message = QStringLiteral("%1:uninstall").arg(email).toUtf8();
    return QString::fromLatin1(QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex());
}

QUrl SystemServices::uninstallUrl(const QString &email)
{
    const QString lower = email.toLower();
    QUrl url(QString::fromUtf8(UninstallPageConfig::pageUrl));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("email"), lower);
    query.addQueryItem(QStringLiteral("sig"), uninstallSignature(lower, QByteArray(UninstallPageConfig::signingKey)));
    url.setQuery(query);
    return url;
}

void SystemServices::writeUninstallUrl()
{
    if (!m_cloudUsername)
        return;
    const QString email = m_cloudUsername().toLower();
    if (email.isEmpty())
        return;
    QDir().mkpath(settingsFolder());
    QSettings ini(uninstallIniPath(), QSettings::IniFormat);
    ini.setValue(kUninstallUrl, uninstallUrl(email).toString());
}

void SystemServices::openUninstallUrl()
{
    writeUninstallUrl();
    const QString address = QSettings(uninstallIniPath(), QSettings::IniFormat).value(kUninstallUrl).toString();
    if (address.isEmpty())
        return;
    const QUrl url(address);
    if (m_openUrl)
        m_openUrl(url);
    else
        QDesktopServices::openUrl(url);
    if (m_recordEvent)
        m_recordEvent(QStringLiteral("Open Uninstall Page"), address);
    else
        qCInfo(lcSystemServices).noquote() << "Open Uninstall Page |" << address << "|";
}

QString SystemServices::logMarkerPath(const QString &logPath)
{
    const QFileInfo info(logPath);
    return info.absolutePath() + QStringLiteral("/.") + info.baseName() + QStringLiteral(".nolog");
}

bool SystemServices::loggingActive() const
{
    QMutexLocker lock(&g_logMutex);
    return !g_logPath.isEmpty();
}

void SystemServices::disableLogging()
{
    QString logPath;
    {
        QMutexLocker lock(&g_logMutex);
        logPath = g_logPath;
    }
    if (logPath.isEmpty())
        return;
    const QString marker = logMarkerPath(logPath);
    QFile file(marker);
    if (file.open(QIODevice::WriteOnly))
        file.close();
    qCInfo(lcSystemServices) << "Logging disabled by user. Marker created at" << marker;
    {
        QMutexLocker lock(&g_logMutex);
        g_logPath.clear();
    }
    emit loggingActiveChanged();
}

QString SystemServices::localUsername() const
{
    if (const passwd *pw = getpwuid(getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    qCWarning(lcSystemServices) << "Failed to get user name from UID";
    return QString();
}

QString SystemServices::localUserPrincipalName() const
{
    return QString();
}

QString SystemServices::recoveryFlagPath(const QString &settingsFolder)
{
    // An absolute place in the settings folder, never one relative to the
    // working folder.
    return settingsFolder + QStringLiteral("/recovery.ini");
}

bool SystemServices::readRecoverMasterPassword(const QString &settingsFolder)
{
    return QSettings(recoveryFlagPath(settingsFolder), QSettings::IniFormat).value(kRecoverMasterPassword).toInt() == 1;
}

void SystemServices::disableRecoverMasterPassword()
{
    QSettings flag(recoveryFlagPath(settingsFolder()), QSettings::IniFormat);
    flag.remove(kRecoverMasterPassword);
}

bool SystemServices::setAutostart(bool enable, bool minimized, bool allUsers)
{
    Q_UNUSED(enable);
    Q_UNUSED(minimized);
    Q_UNUSED(allUsers);
    qCInfo(lcSystemServices) << "setAutostart not supported on this OS.";
    return false;
}

void SystemServices::removeStartup()
{
}

void SystemServices::enableStartMinimized()
{
}

void SystemServices::runLaunchAgent()
{
}
