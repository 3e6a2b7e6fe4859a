// The anonymous token and the upload of activity rows and events.
#include "coach/ActivityAnalyzer.h"
#include "coach/AnonymousUploader.h"
#include "coach/CoachFiles.h"
#include "coach/TokenizeService.h"
#include "platform/base/PrivateFiles.h"
#include "store/settings/SettingsManager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QHostInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>
#include <QUuid>

namespace {
SettingsManager *uploadStore() { return SettingsManager::instance(); }

QJsonObject withoutInternals(QJsonObject row)
{
    row.remove(ActivityAnalyzer::kRowIdMember);
    row.remove(ActivityAnalyzer::kHashedMember);
    row.remove(ActivityAnalyzer::kChangesMember);
    return row;
}

QJsonArray withoutInternals(const QJsonArray &rows, qsizetype from = 0, qsizetype count = -1)
{
    const qsizetype end = count < 0 ? rows.size() : qMin(rows.size(), from + count);
    QJsonArray out;
    for (qsizetype i = from; i < end; ++i)
        out.append(withoutInternals(rows.at(i).toObject()));
    return out;
}

QJsonArray slice(const QJsonArray &rows, qsizetype from, qsizetype end)
{
    QJsonArray out;
    for (qsizetype i = from; i < end; ++i)
        out.append(rows.at(i));
    return out;
}

qint64 lastRowId(const QJsonArray &rows) { return ActivityAnalyzer::rowIdOf(rows.last()); }
} // namespace

// ---------------------------------------------------------------- token

void AnonymousUploader::sendTokenizeRequest(const TokenReply &done)
{
    QString error;
    QNetworkRequest request = TokenizeService::makeRequest(&error);
    if (!error.isEmpty()) {
        done(QString(), error);
        return;
    }
    request.setTransferTimeout(m_requestTimeoutMs);
    const QJsonObject body{{QStringLiteral("user_id"), m_cloudUserId}};
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    connect(reply, &QNetworkReply::finished, this, [reply, done] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            done(QString(), reply->errorString());
            return;
        }
        done(QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("token")).toString(), QString());
    });
}

void AnonymousUploader::requestAnonymousToken()
{
    if (m_cloudUserId.isEmpty()) {
        qCWarning(lcCoach) << "AI Coach: No user ID available for tokenization";
        m_uploading = false;
        m_pendingRows = QJsonArray();
        emit uploadingChanged();
        const bool manual = m_manualUpload;
        m_manualUpload = false;
        emit uploadError(tr("Not logged in"), manual);
        resumeWaitingRequest(false);
        return;
    }
    sendTokenizeRequest([this](const QString &token, const QString &error) {
        if (!token.isEmpty())
            onTokenReceived(token);
        else
            onTokenError(error.isEmpty() ? tr("Empty token received from anonymization proxy") : error);
    });
}

void AnonymousUploader::storeToken(const QString &token)
{
    m_token = token;
    uploadStore()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, token);
}

void AnonymousUploader::onTokenReceived(const QString &token)
{
    storeToken(token);
    if (m_uploading)
        uploadNextChunk();
}

void AnonymousUploader::onTokenError(const QString &error)
{
    qCWarning(lcCoach).noquote() << "AI Coach: Token request failed:" << error;
    m_uploading = false;
    m_pendingRows = QJsonArray();
    emit uploadingChanged();
    const bool manual = m_manualUpload;
    m_manualUpload = false;
    emit uploadError(error, manual);
    resumeWaitingRequest(false);
}

// ---------------------------------------------------------------- upload

void AnonymousUploader::uploadNow()
{
    startUpload(true);
}

// Marked before anything can fail: a failure found at once reports the
// kind of upload that was asked for.
void AnonymousUploader::startUpload(bool manual)
{
    if (m_uploading)
        return;
    if (!effectiveShareData()) {
        qCInfo(lcCoach) << "AI Coach: Upload skipped, sharing anonymous data is off";
        return;
    }
    m_manualUpload = manual;

    {
        QSettings ini(CoachFiles::aiCoachIniPath(), QSettings::IniFormat);
        const QString key = QStringLiteral("AnonymousData/reuploadMigrationV2Done");
        if (!ini.value(key).toBool()) {
            m_analyzer->setLastUploadRowId(0);
            ini.setValue(key, true);
            ini.sync();
            PrivateFiles::keepPrivate(CoachFiles::aiCoachIniPath());
            qCInfo(lcCoach) << "AI Coach: Reset upload timestamp for full re-upload (migration v2)";
        }
    }

    ActivityAnalyzer::Pending pending = m_analyzer->readPending();
    m_pendingPlanEvents = pending.planEvents;
    m_pendingBlockEvents = pending.blockEvents;
    m_pendingAppEvents = pending.appEvents;
    if (pending.isEmpty()) {
        qCDebug(lcCoach) << "AI Coach: No new data to upload";
        return;
    }
    qCDebug(lcCoach).noquote() << "AI Coach:" << pending.activities.size() << "activity rows,"
                               << pending.planEvents.size() << "plan events," << pending.blockEvents.size()
                               << "block events," << pending.appEvents.size() << "app events to upload";

    m_pendingRows = pending.activities;
    m_uploading = true;
    m_chunkOffset = 0;
    emit uploadingChanged();
    if (!m_token.isEmpty())
        uploadNextChunk();
    else
        requestAnonymousToken();
}

void AnonymousUploader::endUpload()
{
    m_uploading = false;
    m_pendingRows = QJsonArray();
    m_chunkOffset = 0;
    emit uploadingChanged();
}

void AnonymousUploader::uploadNextChunk()
{
    const bool events = !m_pendingPlanEvents.isEmpty() || !m_pendingBlockEvents.isEmpty() || !m_pendingAppEvents.isEmpty();
    const qsizetype remaining = m_pendingRows.size() - m_chunkOffset;
    if (m_token.isEmpty() || (remaining <= 0 && !events)) {
        endUpload();
        return;
    }
    const qsizetype n = qMax<qsizetype>(0, qMin<qsizetype>(remaining, kChunkSize));
    qCDebug(lcCoach).noquote() << "AI Coach: Uploading chunk" << m_chunkOffset / kChunkSize + 1 << "(" << n << "rows,"
                               << remaining - n << "remaining)";
    uploadBatch(m_token, withoutInternals(m_pendingRows, m_chunkOffset, n));
}

QJsonObject AnonymousUploader::bodyHead() const
{
    return QJsonObject{{QStringLiteral("anonymousToken"), m_token},
                       {QStringLiteral("version"), QCoreApplication::applicationVersion()},
                       {QStringLiteral("platform"), QStringLiteral("linux")}};
}

QJsonArray AnonymousUploader::hashEventUuids(const QJsonArray &events) const
{
    QJsonArray out;
    for (const QJsonValue &value : events) {
        QJsonObject event = value.toObject();
        if (event.value(ActivityAnalyzer::kHashedMember).toInt() == 0 && !m_token.isEmpty())
            event.insert(QStringLiteral("planUuid"),
                         anonymousPlanId(event.value(QStringLiteral("planUuid")).toString(), m_token));
        out.append(withoutInternals(event));
    }
    return out;
}

void AnonymousUploader::addEvents(QJsonObject &body, const QJsonArray &planEvents, const QJsonArray &blockEvents,
                                  const QJsonArray &appEvents) const
{
    if (!planEvents.isEmpty())
        body.insert(QStringLiteral("planEvents"), hashEventUuids(planEvents));
    if (!blockEvents.isEmpty())
        body.insert(QStringLiteral("blockEvents"), hashEventUuids(blockEvents));
    if (!appEvents.isEmpty())
        body.insert(QStringLiteral("appEvents"), withoutInternals(appEvents));
}

void AnonymousUploader::addDevice(QJsonObject &body, const QString &deviceId) const
{
    body.insert(QStringLiteral("deviceId"), deviceId);
    if (!generaliseData())
        body.insert(QStringLiteral("deviceName"), QHostInfo::localHostName());
    body.insert(QStringLiteral("deviceType"), QStringLiteral("unknown"));
}

QString AnonymousUploader::chunkDeviceId(QJsonObject &body)
{
    QString fresh;
    QFile file(m_machineIdPath);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray machineId = file.readAll().trimmed();
        if (!machineId.isEmpty())
            fresh = QString::fromLatin1(QCryptographicHash::hash(machineId, QCryptographicHash::Sha256).toHex().left(12));
    }
    const QString stored = uploadStore()->load(SettingsManager::ANONYMOUS_DATA_DEVICE_ID).toString();
    if (!fresh.isEmpty()) {
        if (stored != fresh) {
            if (!stored.isEmpty())
                body.insert(QStringLiteral("oldDeviceId"), stored);
            uploadStore()->save(SettingsManager::ANONYMOUS_DATA_DEVICE_ID, fresh);
        }
        return fresh;
    }
    if (!stored.isEmpty())
        return stored;
    const QString random = QUuid::createUuid().toString(QUuid::Id128).left(12);
    uploadStore()->save(SettingsManager::ANONYMOUS_DATA_DEVICE_ID, random);
    return random;
}

void AnonymousUploader::uploadBatch(const QString &token, const QJsonArray &rows)
{
    QJsonObject body = bodyHead();
    body.insert(QStringLiteral("anonymousToken"), token);
    body.insert(QStringLiteral("activities"), rows);
    addEvents(body, m_pendingPlanEvents, m_pendingBlockEvents, m_pendingAppEvents);
    addDevice(body, chunkDeviceId(body));

    QNetworkRequest request = makeParseRequest(QStringLiteral("saveAnonymousActivity"));
    request.setTransferTimeout(m_requestTimeoutMs);
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onUploadFinished(reply); });
}

void AnonymousUploader::onUploadFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = reply->errorString();
        qCWarning(lcCoach).noquote() << "AI Coach: Upload failed:" << error;
        // Confirmed chunks keep their mark; the rest goes with the next upload.
        endUpload();
        if (m_waiting.waiting) {
            resumeWaitingRequest(false);
            return;
        }
        const bool manual = m_manualUpload;
        m_manualUpload = false;
        emit uploadError(error, manual);
        return;
    }

    const qsizetype end = qMin<qsizetype>(m_pendingRows.size(), m_chunkOffset + kChunkSize);
    if (end > m_chunkOffset)
        m_analyzer->confirmActivityRows(slice(m_pendingRows, m_chunkOffset, end));
    // The events travel with the first chunk only.
    if (!m_pendingPlanEvents.isEmpty())
        m_analyzer->setLastPlanEventUploadRowId(lastRowId(m_pendingPlanEvents));
    if (!m_pendingBlockEvents.isEmpty())
        m_analyzer->setLastBlockEventUploadRowId(lastRowId(m_pendingBlockEvents));
    if (!m_pendingAppEvents.isEmpty())
        m_analyzer->setLastAppEventUploadRowId(lastRowId(m_pendingAppEvents));
    m_pendingPlanEvents = QJsonArray();
    m_pendingBlockEvents = QJsonArray();
    m_pendingAppEvents = QJsonArray();

    m_chunkOffset = int(end);
    if (end < m_pendingRows.size()) {
        uploadNextChunk();
        return;
    }
    endUpload();
    const bool manual = m_manualUpload;
    m_manualUpload = false;
    emit uploadSuccess(manual);
    qCDebug(lcCoach) << "AI Coach: All chunks uploaded successfully";
    resumeWaitingRequest(true);
}

void AnonymousUploader::resumeWaitingRequest(bool uploadSucceeded)
{
    if (!m_waiting.waiting)
        return;
    const WaitingRequest request = m_waiting;
    m_waiting = WaitingRequest();
    if (!uploadSucceeded) {
        qCDebug(lcCoach) << "AI Coach: Pre-upload failed, proceeding with report anyway";
        if (!m_token.isEmpty())
            sendInsightRequest(m_token, request.startDate, request.endDate, request.userContext);
        else
            endInsight(tr("Upload failed and no cached token. Please try again."));
        return;
    }
    qCDebug(lcCoach).noquote() << "AI Coach: Pre-upload done, now requesting insight for" << request.startDate << "to"
                               << request.endDate;
    if (!m_token.isEmpty()) {
        sendInsightRequest(m_token, request.startDate, request.endDate, request.userContext);
        return;
    }
    if (m_cloudUserId.isEmpty()) {
        endInsight(tr("Not logged in"));
        return;
    }
    sendTokenizeRequest([this, request](const QString &token, const QString &error) {
        if (!error.isEmpty()) {
            endInsight(tr("Request failed. Please try again."));
        } else if (token.isEmpty()) {
            endInsight(tr("Failed to get anonymous token"));
        } else {
            storeToken(token);
            sendInsightRequest(token, request.startDate, request.endDate, request.userContext);
        }
    });
}

// ---------------------------------------------------------------- quit

void AnonymousUploader::uploadOnShutdown()
{
    if (!effectiveShareData() || m_token.isEmpty())
        return;
    const ActivityAnalyzer::Pending pending = m_analyzer->readPending();
    if (pending.isEmpty())
        return;
    qCInfo(lcCoach).noquote() << "AI Coach: Shutdown upload -" << pending.activities.size() << "activity rows,"
                              << pending.planEvents.size() << "plan events," << pending.blockEvents.size()
                              << "block events," << pending.appEvents.size() << "app events";

    QJsonObject body = bodyHead();
    if (!pending.activities.isEmpty())
        body.insert(QStringLiteral("activities"), withoutInternals(pending.activities));
    addEvents(body, pending.planEvents, pending.blockEvents, pending.appEvents);
    // No chunk has ever named this computer: nothing to send under.
    const QString deviceId = uploadStore()->load(SettingsManager::ANONYMOUS_DATA_DEVICE_ID).toString();
    if (deviceId.isEmpty())
        return;
    addDevice(body, deviceId);

    QNetworkRequest request = makeParseRequest(QStringLiteral("saveAnonymousActivity"));
    request.setTransferTimeout(kShutdownWaitMs);
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    if (!reply->isFinished()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(kShutdownWaitMs, Qt::CoarseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const bool finished = reply->isFinished();
    if (!finished)
        reply->abort();
    if (finished && reply->error() == QNetworkReply::NoError) {
        if (!pending.activities.isEmpty())
            m_analyzer->confirmActivityRows(pending.activities);
        if (!pending.planEvents.isEmpty())
            m_analyzer->setLastPlanEventUploadRowId(lastRowId(pending.planEvents));
        if (!pending.blockEvents.isEmpty())
            m_analyzer->setLastBlockEventUploadRowId(lastRowId(pending.blockEvents));
        if (!pending.appEvents.isEmpty())
            m_analyzer->setLastAppEventUploadRowId(lastRowId(pending.appEvents));
        qCInfo(lcCoach) << "AI Coach: Shutdown upload succeeded";
    } else {
        qCWarning(lcCoach).noquote() << "AI Coach: Shutdown upload failed:" << reply->errorString();
    }
    reply->deleteLater();
}

// ---------------------------------------------------------------- reset and deletion

void AnonymousUploader::resetUploadState()
{
    m_analyzer->setLastUploadRowId(0);
    m_token.clear();
    uploadStore()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, QString());
    qCDebug(lcCoach) << "AI Coach: Upload state reset";
    emit uploadingChanged();
}

void AnonymousUploader::requestDeletion()
{
    if (!m_token.isEmpty()) {
        sendDeletionRequest(m_token);
        return;
    }
    if (m_cloudUserId.isEmpty()) {
        emit deletionError(tr("Not logged in"));
        return;
    }
    sendTokenizeRequest([this](const QString &token, const QString &error) {
        if (!error.isEmpty()) {
            emit deletionError(error);
        } else if (token.isEmpty()) {
            emit deletionError(tr("Failed to get anonymous token"));
        } else {
            m_token = token;
            sendDeletionRequest(token);
        }
    });
}

void AnonymousUploader::sendDeletionRequest(const QString &token)
{
    QNetworkRequest request = makeParseRequest(QStringLiteral("deleteAnonymousActivity"));
    request.setTransferTimeout(m_requestTimeoutMs);
    const QJsonObject body{{QStringLiteral("anonymousToken"), token}};
    QNetworkReply *reply = m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            qCWarning(lcCoach).noquote() << "AI Coach: Deletion failed:" << reply->errorString();
            emit deletionError(tr("Request failed. Please try again."));
            return;
        }
        m_token.clear();
        m_analyzer->setLastUploadRowId(0);
        uploadStore()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, QVariant());
        qCDebug(lcCoach) << "AI Coach: Anonymous data deleted successfully";
        emit uploadingChanged();
        emit deletionSuccess();
    });
}
