#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"
#include "platform/base/SteadyClock.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

Q_LOGGING_CATEGORY(lcUpdater, "zelmora.store.controller.controllersettingsupdater")

#ifndef ZELMORA_SITE_URL
#define ZELMORA_SITE_URL "https://zelmora.app"
#endif
#ifndef ZELMORA_INSTALLER_URL
#define ZELMORA_INSTALLER_URL "https://downloads.zelmora.app/"
#endif

namespace {
QUrl &siteUrl()
{
    static QUrl url(QStringLiteral(ZELMORA_SITE_URL));
    return url;
}
QUrl &storageUrl()
{
    static QUrl url(QStringLiteral(ZELMORA_INSTALLER_URL));
    return url;
}
QString digestPath() { return SettingsManager::updatePath() + QStringLiteral(".sha256"); }
QVersionNumber runningVersion() { return ControllerSettings::parseVersion(SettingsManager::buildVersionString()); }
} // namespace

void ControllerSettings::setUpdateAddresses(const QUrl &site, const QUrl &installerStorage)
{
    siteUrl() = site;
    storageUrl() = installerStorage;
}
QUrl ControllerSettings::siteAddress() { return siteUrl(); }
QUrl ControllerSettings::installerStorageAddress() { return storageUrl(); }

void ControllerSettings::setAdminLauncher(std::unique_ptr<AdminLauncher> launcher) { m_adminLauncher = std::move(launcher); }

QString ControllerSettings::updateLogPath()
{
    return SettingsManager::appDataPath() + QStringLiteral("/ZelmoraUpdater.log");
}

QVersionNumber ControllerSettings::parseVersion(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype suffix = 0;
    const QVersionNumber v = QVersionNumber::fromString(trimmed, &suffix);
    // "7.7.2.4beta" or "7..2" is no version: it never counts as newer.
    if (v.isNull() || suffix != trimmed.size())
        return QVersionNumber();
    return v;
}

QUrl ControllerSettings::digestUrl() const
{
    QUrl url = m_installerUrl;
    url.setPath(url.path() + QStringLiteral(".sha256"));
    return url;
}

void ControllerSettings::setUpUpdater()
{
    m_adminLauncher = std::make_unique<PkexecLauncher>();

    if (QFile::exists(SettingsManager::updatePath())) {
        qCInfo(lcUpdater) << "Update file already exists so delete it.";
        QFile::remove(SettingsManager::updatePath());
    }
    QFile::remove(digestPath());

    m_network = new QNetworkAccessManager(this);
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(m_network, &QNetworkAccessManager::finished, this, &ControllerSettings::requestFinished);

    m_checkTimer = new SteadyTimer(this);
    m_checkTimer->setInterval(kCheckIntervalMs);
    m_checkTimer->setSingleShot(false);
    // Timed checks are never forced, whatever the last check was.
    connect(m_checkTimer, &SteadyTimer::timeout, this, [this] { checkUpdatesFrom(false, true); });

    auto *store = SettingsManager::instance();
    const QVariant channel = store->load(SettingsManager::UPDATE_CHANNEL);
    if (channel.isValid() && !channel.toString().isEmpty()) {
        m_updateChannel = channel.toInt();
    } else {
        m_updateChannel = store->load(SettingsManager::BETA_TESTER_CACHED).toBool() ? 1 : 0;
        store->save(SettingsManager::UPDATE_CHANNEL, m_updateChannel);
    }
    qCInfo(lcUpdater).noquote() << "Update channel:" << (m_updateChannel == 1 ? "Fast" : "Stable");

    updateVersionUrls();
    connect(this, &ControllerSettings::updateChannelChanged, this, &ControllerSettings::onUpdateChannelChanged);

    const QString pending = store->load(SettingsManager::PENDING_UPDATE_VERSION).toString().trimmed();
    const QString skipped = store->load(SettingsManager::SKIPPED_UPDATE_VERSION).toString().trimmed();
    const QVersionNumber pendingVersion = parseVersion(pending);
    const QVersionNumber running = runningVersion();
    if (!pendingVersion.isNull() && pendingVersion <= running) {
        store->save(SettingsManager::PENDING_UPDATE_VERSION, QString(""));
        qCInfo(lcUpdater) << "Cleared pending update - app is up to date";
    } else if (!pending.isEmpty() && pending != skipped && pendingVersion > running) {
        SteadyTimer::singleShot(kPendingNoticeDelayMs, this, [this, pending] {
            fetchWhatsNew();
            setLatestVersion(pending);
        });
        qCInfo(lcUpdater).noquote() << "Restoring pending update notification:" << pending;
    }
}

void ControllerSettings::onUpdateChannelChanged()
{
    SettingsManager::instance()->save(SettingsManager::UPDATE_CHANNEL, m_updateChannel);
    setLatestVersion(QString());
    setWhatsNew(QString());
    SettingsManager::instance()->save(SettingsManager::PENDING_UPDATE_VERSION, QString(""));
    updateVersionUrls();
    checkUpdates(false);
}

void ControllerSettings::updateVersionUrls()
{
    const QString prefix = m_updateChannel == 1 ? QStringLiteral("fast/") : QString();
    QUrl site = siteUrl();
    QString sitePath = site.path();
    while (sitePath.endsWith(QLatin1Char('/')))
        sitePath.chop(1);
    site.setPath(sitePath + QStringLiteral("/download/") + prefix + QStringLiteral("version_linux.txt"));
    m_versionUrl = site;
    QUrl storage = storageUrl();
    storage.setPath(storage.path() + prefix + QStringLiteral("Zelmora.bin"));
    m_installerUrl = storage;
    qCInfo(lcUpdater).noquote() << "Update URLs set - channel:" << m_updateChannel << "version:" << m_versionUrl.toString()
                                << "update:" << m_installerUrl.toString();
}

void ControllerSettings::setLatestVersion(const QString &value)
{
    if (m_latestVersion == value)
        return;
    m_latestVersion = value;
    emit latestVersionChanged();
}

bool ControllerSettings::isCheckingUpdate() const
{
    QMutexLocker lock(&m_checkMutex);
    return m_isCheckingUpdate;
}

void ControllerSettings::setCheckingUpdate(bool value)
{
    {
        QMutexLocker lock(&m_checkMutex);
        if (m_isCheckingUpdate == value)
            return;
        m_isCheckingUpdate = value;
    }
    emit isCheckingUpdateChanged();
}

void ControllerSettings::checkForUpdate()
{
    SteadyTimer::singleShot(kFirstCheckAfterMs, this, [this] { checkUpdatesFrom(false, true); });
    SteadyTimer::singleShot(kSecondCheckAfterMs, this, [this] { checkUpdatesFrom(false, true); });
    if (!m_checkTimer->isActive())
        m_checkTimer->start();
}

void ControllerSettings::checkUpdates(bool force) { checkUpdatesFrom(force, false); }

void ControllerSettings::checkUpdatesFrom(bool force, bool fromTimer)
{
    m_lastCheckForced = force;
    qCInfo(lcUpdater).noquote() << "Update path:" << m_installerUrl.toString();
    if (fromTimer && m_isUpdateReady) {
        qCInfo(lcUpdater) << "Update file already ready.";
        return;
    }
    if (!m_latestVersion.isEmpty() && m_latestVersion != SettingsManager::buildVersionString()) {
        qCInfo(lcUpdater) << "Already up to date.";
        return;
    }
    if (isCheckingUpdate()) {
        qCInfo(lcUpdater) << "Already checking for update.";
        return;
    }
    if (m_isUpdateDownloading) {
        qCInfo(lcUpdater) << "Already downloading update.";
        return;
    }
    if (m_isUpdateInstalling) {
        qCInfo(lcUpdater) << "Already installing update.";
        return;
    }
    QMutexLocker lock(&m_replyMutex);
    setCheckingUpdate(true);
    m_currentReply = m_network->get(QNetworkRequest(m_versionUrl));
    m_versionReply = m_currentReply;
}

void ControllerSettings::downloadUpdate()
{
    qCInfo(lcUpdater) << "downloadUpdate()";
    if (isCheckingUpdate()) {
        qCInfo(lcUpdater) << "still checking update";
        return;
    }
    if (m_isUpdateDownloading) {
        qCInfo(lcUpdater) << "update already downloading";
        return;
    }
    QMutexLocker lock(&m_replyMutex);
    setUpdateDownloading(true);
    m_currentReply = m_network->get(QNetworkRequest(m_installerUrl));
    m_installerReply = m_currentReply;
}

void ControllerSettings::fetchWhatsNew()
{
    QString text = m_versionUrl.toString();
    const QString marker = QStringLiteral("/download/");
    const int at = text.indexOf(marker);
    if (at >= 0)
        text = text.left(at + marker.size());
    const QString prefix = m_updateChannel == 1 ? QStringLiteral("fast/") : QString();
    const QUrl url(text + prefix + QStringLiteral("WhatsNew.txt"));
    qCInfo(lcUpdater).noquote() << "Fetching WhatsNew from:" << url.toString();
    m_notesReply = m_network->get(QNetworkRequest(url));
}

void ControllerSettings::requestFinished(QNetworkReply *reply)
{
    qCInfo(lcUpdater).noquote() << "requestFinished. Forced:" << (m_lastCheckForced ? "true" : "false");
    QMutexLocker lock(&m_replyMutex);

    const bool isVersion = reply == m_versionReply;
    const bool isInstaller = reply == m_installerReply;
    const bool isDigest = reply == m_digestReply;
    const bool isNotes = reply == m_notesReply;
    const bool failed = !reply->isFinished() || reply->error() != QNetworkReply::NoError;

    if (failed) {
        qCDebug(lcUpdater).noquote() << "Network error for" << reply->url().toString() << ":" << reply->errorString();
        if (isInstaller || isDigest) {
            // No half-verified installer stays behind.
            QFile::remove(SettingsManager::updatePath());
            QFile::remove(digestPath());
        }
    } else if (isVersion) {
        handleVersionReply(reply);
    } else if (isNotes) {
        const QString text = QString::fromUtf8(reply->readAll()).trimmed();
        qCInfo(lcUpdater).noquote() << "WhatsNew fetched:" << text.left(100);
        setWhatsNew(text);
    } else if (isInstaller) {
        handleInstallerReply(reply);
    } else if (isDigest) {
        handleDigestReply(reply);
    }

    reply->deleteLater();
    if (reply == m_currentReply)
        m_currentReply = nullptr;
    // Each flag belongs to its own request: a release-notes reply clears none.
    if (isVersion) {
        m_versionReply = nullptr;
        setCheckingUpdate(false);
    }
    if (isNotes)
        m_notesReply = nullptr;
    if (isInstaller) {
        m_installerReply = nullptr;
        if (!m_digestReply)
            setUpdateDownloading(false);
    }
    if (isDigest) {
        m_digestReply = nullptr;
        setUpdateDownloading(false);
    }
    lock.unlock();

    if (isDigest && !failed && m_isUpdateReady)
        attemptUpdate();
}

void ControllerSettings::handleVersionReply(QNetworkReply *reply)
{
    const QString newest = QString::fromUtf8(reply->readAll()).trimmed();
    const QVersionNumber newestVersion = parseVersion(newest);
    // A forced check offers the newest version even when it is the running one.
    const QVersionNumber running = m_lastCheckForced ? QVersionNumber(0) : runningVersion();
    qCInfo(lcUpdater).noquote() << "Current version" << running.toString() << "newest version" << newestVersion.toString();
    if (newestVersion.isNull() || !(running < newestVersion))
        return;
    const QString skipped = SettingsManager::instance()->load(SettingsManager::SKIPPED_UPDATE_VERSION).toString().trimmed();
    if (!m_lastCheckForced && !skipped.isEmpty() && parseVersion(skipped) == newestVersion) {
        qCInfo(lcUpdater).noquote() << "Version" << newest << "was skipped; not offered again.";
        return;
    }
    setLatestVersion(newest);
    SettingsManager::instance()->save(SettingsManager::PENDING_UPDATE_VERSION, newest);
    fetchWhatsNew();
}

void ControllerSettings::handleInstallerReply(QNetworkReply *reply)
{
    qCInfo(lcUpdater) << "Downloaded update!";
    const QString target = SettingsManager::updatePath();
    QFile::remove(target);
    QFile::remove(digestPath());
    QFile file(target);
    const QByteArray data = reply->readAll();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        qCWarning(lcUpdater).noquote() << "Cannot write the update file" << target << ":" << file.errorString();
        file.close();
        QFile::remove(target);
        attemptUpdate(); // reports the missing file
        return;
    }
    file.close();
    // The digest it is checked against comes next; the download ends with it.
    m_digestReply = m_network->get(QNetworkRequest(digestUrl()));
    m_currentReply = m_digestReply;
}

void ControllerSettings::handleDigestReply(QNetworkReply *reply)
{
    QFile file(digestPath());
    const QByteArray data = reply->readAll();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        qCWarning(lcUpdater).noquote() << "Cannot write the update digest" << file.fileName();
        QFile::remove(SettingsManager::updatePath());
        return;
    }
    setUpdateReady(true);
}

void ControllerSettings::attemptUpdate()
{
    setUpdateInstalling(true);
    qCInfo(lcUpdater) << "attemptUpdate()";
    if (QFile::exists(SettingsManager::updatePath())) {
        emit startUpdate();
    } else {
        emit error(tr("Update file was removed. Restart the application for update."));
        setUpdateInstalling(false);
    }
}

void ControllerSettings::installUpdate(UpdateDone done)
{
    if (m_updatePromptOpen) {
        qCInfo(lcUpdater) << "installUpdate(): the administrator prompt of an earlier start is still open.";
        return;
    }
    const QString target = SettingsManager::updatePath();
    const QString log = updateLogPath();
    qCInfo(lcUpdater) << "installUpdate()";
    qCInfo(lcUpdater).noquote() << "Preparing Linux update. Installer:" << target;
    qCInfo(lcUpdater).noquote() << "Logging update output to:" << log;

    // The digest file holds the hex SHA-256 of the installer, first on its line.
    QFile digestFile(digestPath());
    QByteArray expected;
    if (digestFile.open(QIODevice::ReadOnly))
        expected = digestFile.readAll().trimmed().split(' ').value(0).split('\t').value(0).toLower();
    digestFile.close();
    QByteArray actual;
    QFile installer(target);
    if (installer.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (hash.addData(&installer))
            actual = hash.result().toHex();
    }
    installer.close();
    if (expected.size() != 64 || actual.isEmpty() || actual != expected) {
        QFile::remove(target);
        QFile::remove(digestPath());
        const QString updateError = tr("The downloaded update failed verification and was deleted.");
        qCWarning(lcUpdater).noquote() << updateError;
        // Told after this returns, as when the prompt was answered.
        QMetaObject::invokeMethod(
            this, [done, updateError] { if (done) done(false, updateError); }, Qt::QueuedConnection);
        return;
    }

    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);

    const auto answered = [this, done](bool started, const QString &why) {
        m_updatePromptOpen = false;
        if (started) {
            qCInfo(lcUpdater) << "Authentication successful. Update started. Application will now quit.";
            if (done)
                done(true, QString());
            return;
        }
        QString updateError = tr("Update cancelled by user or failed to authenticate.");
        if (!why.isEmpty())
            updateError += QLatin1Char('\n') + why;
        qCWarning(lcUpdater).noquote() << updateError;
        if (done)
            done(false, updateError);
    };
    if (!m_adminLauncher) {
        QMetaObject::invokeMethod(this, [answered] { answered(false, QString()); }, Qt::QueuedConnection);
        return;
    }
    m_updatePromptOpen = true;
    m_adminLauncher->startDetached(target, {QStringLiteral("-s")}, log, this, answered);
}

void ControllerSettings::abortRequest()
{
    if (!isCheckingUpdate() && !m_isUpdateDownloading)
        return;
    QPointer<QNetworkReply> reply;
    {
        QMutexLocker lock(&m_replyMutex);
        reply = m_currentReply;
    }
    // The abort hands the reply to requestFinished at once, which locks again.
    if (reply && !reply->isFinished())
        reply->abort();
}
