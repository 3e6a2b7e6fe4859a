#include "coach/AnonymousUploader.h"

#include "coach/ActivityAnalyzer.h"
#include "coach/CoachAutoReports.h"
#include "coach/CoachInsights.h"
#include "coach/CoachReports.h"
#include "coach/CoachSync.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTimer>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcCoach, "zelmora.coach.anonymousuploader")

namespace {
SettingsManager *store() { return SettingsManager::instance(); }

QString isoToday() { return QDate::currentDate().toString(Qt::ISODate); }

QTimer *makeTimer(QObject *parent, const char *name, int intervalMs, bool singleShot, Qt::TimerType type)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    timer->setTimerType(type);
    return timer;
}
} // namespace

AnonymousUploader::AnonymousUploader(ControllerSettings *settings, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_network(new QNetworkAccessManager(this)),
      m_analyzer(new ActivityAnalyzer(this)),
      m_uploadTimer(makeTimer(this, "coachUploadTimer", kUploadIntervalMs, false, Qt::CoarseTimer)),
      m_firstUploadTimer(makeTimer(this, "coachFirstUploadTimer", kFirstUploadDelayMs, true, Qt::CoarseTimer)),
      m_consentUploadTimer(makeTimer(this, "coachConsentUploadTimer", kConsentUploadDelayMs, true, Qt::PreciseTimer)),
      m_sync(std::make_unique<CoachSync>(*this)),
      m_autoReports(std::make_unique<CoachAutoReports>(*this)),
      m_reportStore(std::make_unique<CoachReports>(*this)),
      m_insights(std::make_unique<CoachInsights>(*this))
{
    setObjectName(QStringLiteral("anonymousUploader"));

    m_pollTimer = makeTimer(this, "coachPollTimer", kPollIntervalMs, false, Qt::CoarseTimer);
    m_autoReportTimer = makeTimer(this, "coachAutoReportTimer", kAutoReportIntervalMs, false, Qt::CoarseTimer);
    m_contextUploadTimer = makeTimer(this, "coachContextUploadTimer", kContextUploadDelayMs, true, Qt::CoarseTimer);

    m_token = store()->load(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN).toString();
    loadReports();

    if (store()->load(SettingsManager::AI_COACH_REPORTS_USED_DATE).toString() == isoToday())
        m_reportsUsedToday = store()->load(SettingsManager::AI_COACH_REPORTS_USED_TODAY).toInt();
    const int limit = store()->load(SettingsManager::AI_COACH_DAILY_REPORT_LIMIT).toInt();
    if (limit > 0)
        m_dailyReportLimit = limit;

    connect(m_uploadTimer, &QTimer::timeout, this, &AnonymousUploader::onScheduledUpload);
    connect(m_pollTimer, &QTimer::timeout, this, &AnonymousUploader::pollInsightResult);
    connect(m_firstUploadTimer, &QTimer::timeout, this, &AnonymousUploader::startTimedUpload);
    connect(m_consentUploadTimer, &QTimer::timeout, this, &AnonymousUploader::startTimedUpload);
    if (m_settings)
        connect(m_settings, &ControllerSettings::anonDataEnabledChanged, this, &AnonymousUploader::onAnonDataEnabledChanged);

    const QString lastAuto = store()->load(SettingsManager::AI_COACH_LAST_AUTO_REPORT_DATE).toString();
    if (!lastAuto.isEmpty())
        m_autoReports->setLastAutoReportDate(QDate::fromString(lastAuto, Qt::ISODate));
    connect(m_autoReportTimer, &QTimer::timeout, this, &AnonymousUploader::maybeAutoGenerateReport);
    // On the first turn of the event loop, once the main controller has set devMode.
    QTimer::singleShot(0, this, [this] { m_autoReportTimer->start(m_devMode ? kDevAutoReportIntervalMs : kAutoReportIntervalMs); });

    if (effectiveShareData()) {
        m_firstUploadTimer->start();
        m_uploadTimer->start();
        QTimer::singleShot(kContextSyncDelayMs, Qt::CoarseTimer, this, &AnonymousUploader::syncContextFromServer);
        QTimer::singleShot(kActionsSyncDelayMs, Qt::CoarseTimer, this, &AnonymousUploader::syncAllAppliedActions);
    }
}

AnonymousUploader::~AnonymousUploader() = default;

// ---- automatic reports (coach/CoachAutoReports.cpp) ----

void AnonymousUploader::maybeAutoGenerateReport() { m_autoReports->maybeAutoGenerateReport(); }
void AnonymousUploader::fetchLatestServerReport() { m_autoReports->fetchLatestServerReport(); }
void AnonymousUploader::endAutoRun(bool failed) { m_autoReports->endAutoRun(failed); }
QDate AnonymousUploader::lastAutoReportDate() const { return m_autoReports->lastAutoReportDate(); }
bool AnonymousUploader::autoRunBusy() const { return m_autoReports->autoRunBusy(); }

// ---- report requests (coach/CoachInsights.cpp) ----

QString AnonymousUploader::noConsentText()
{
    return tr("Coaching reports need your consent to share anonymous data. Turn on sharing in the coach settings to ask for one.");
}

void AnonymousUploader::requestInsights(const QString &startDate, const QString &endDate, const QString &userContext)
{
    m_insights->requestInsights(startDate, endDate, userContext);
}
void AnonymousUploader::sendInsightRequest(const QString &token, const QString &startDate, const QString &endDate,
                                           const QString &userContext, bool automatic)
{
    m_insights->sendInsightRequest(token, startDate, endDate, userContext, automatic);
}
void AnonymousUploader::setDailyReportLimit(int limit) { m_insights->setDailyReportLimit(limit); }
void AnonymousUploader::backfillReportIds() { m_insights->backfillReportIds(); }
void AnonymousUploader::setPollInterval(int ms) { m_insights->setPollInterval(ms); }
void AnonymousUploader::pollInsightResult() { m_insights->pollInsightResult(); }
void AnonymousUploader::endInsight(const QString &error) { m_insights->endInsight(error); }
QNetworkReply *AnonymousUploader::queryCompleteReports(const QString &keys, int limit)
{
    return m_insights->queryCompleteReports(keys, limit);
}

// ---- the report store (coach/CoachReports.cpp) ----

QString AnonymousUploader::reportsFilePath() const { return m_reportStore->reportsFilePath(); }
void AnonymousUploader::loadReports() { m_reportStore->loadReports(); }
void AnonymousUploader::saveReports() { m_reportStore->saveReports(); }
void AnonymousUploader::showReport(int index) { m_reportStore->showReport(index); }
void AnonymousUploader::previousReport() { m_reportStore->previousReport(); }
void AnonymousUploader::nextReport() { m_reportStore->nextReport(); }
QString AnonymousUploader::currentReportId() const { return m_reportStore->currentReportId(); }
QString AnonymousUploader::currentFeedback() const { return m_reportStore->currentFeedback(); }
QJsonArray AnonymousUploader::currentActions() const { return m_reportStore->currentActions(); }
QString AnonymousUploader::insightText() const { return m_reportStore->insightText(); }
QString AnonymousUploader::insightHtml() const { return m_reportStore->insightHtml(); }
void AnonymousUploader::deleteCurrentReport() { m_reportStore->deleteCurrentReport(); }
void AnonymousUploader::deleteAllReports() { m_reportStore->deleteAllReports(); }
QString AnonymousUploader::proposedPdfPath(const QString &folder) const
{
    return m_reportStore->proposedPdfPath(folder);
}
void AnonymousUploader::exportToPdf() { m_reportStore->exportToPdf(); }
bool AnonymousUploader::writePdf(const QString &path) const { return m_reportStore->writePdf(path); }

// ---- the report sync (coach/CoachSync.cpp) ----

void AnonymousUploader::submitFeedback(const QString &rating, const QString &comment)
{
    m_sync->submitFeedback(rating, comment);
}

void AnonymousUploader::sendFeedback(const QString &reportId, const QString &rating, const QString &comment)
{
    m_sync->sendFeedback(reportId, rating, comment);
}

void AnonymousUploader::markReportRead(const QString &reportId) { m_sync->markReportRead(reportId); }

void AnonymousUploader::sendAppliedActions(const QString &reportId, const QJsonArray &appliedActions)
{
    m_sync->sendAppliedActions(reportId, appliedActions);
}

void AnonymousUploader::syncAllAppliedActions() { m_sync->syncAllAppliedActions(); }
void AnonymousUploader::syncContextFromServer() { m_sync->syncContextFromServer(); }
void AnonymousUploader::uploadContextToServer(const QString &context) { m_sync->uploadContextToServer(context); }
void AnonymousUploader::markActionsSynced(const QHash<QString, QJsonArray> &sent) { m_sync->markActionsSynced(sent); }

void AnonymousUploader::queryContext(bool onlyContext, const std::function<void(const QJsonObject &)> &found)
{
    m_sync->queryContext(onlyContext, found);
}

void AnonymousUploader::setParseCredentials(const QString &serverUrl, const QByteArray &applicationId,
                                            const QByteArray &restKey)
{
    m_serverUrl = serverUrl;
    m_applicationId = applicationId;
    m_restKey = restKey;
    backfillReportIds();
}

QNetworkRequest AnonymousUploader::makeParseRequest(const QString &functionName) const
{
    QNetworkRequest request(QUrl(m_serverUrl + QStringLiteral("functions/") + functionName));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-Parse-Application-Id", m_applicationId);
    request.setRawHeader("X-Parse-REST-API-Key", m_restKey);
    return request;
}

// ---------------------------------------------------------------- consent

bool AnonymousUploader::effectiveShareData() const
{
    // Undecided (-1) is no: nothing leaves the computer before the user said yes.
    return m_settings && m_settings->anonDataEnabled() == 1;
}

bool AnonymousUploader::isGdprRegion() const
{
    static const QSet<QLocale::Territory> gdpr = {
        QLocale::Austria,   QLocale::Belgium,     QLocale::Bulgaria,   QLocale::Croatia,    QLocale::Cyprus,
        QLocale::Czechia,   QLocale::Denmark,     QLocale::Estonia,    QLocale::Finland,    QLocale::France,
        QLocale::Germany,   QLocale::Greece,      QLocale::Hungary,    QLocale::Ireland,    QLocale::Italy,
        QLocale::Latvia,    QLocale::Lithuania,   QLocale::Luxembourg, QLocale::Malta,      QLocale::Netherlands,
        QLocale::Poland,    QLocale::Portugal,    QLocale::Romania,    QLocale::Slovakia,   QLocale::Slovenia,
        QLocale::Spain,     QLocale::Sweden,      QLocale::Iceland,    QLocale::Liechtenstein, QLocale::Norway,
        QLocale::UnitedKingdom};
    const QLocale locale = m_localeSource();
    const QLocale::Territory territory = locale.territory();
    qCInfo(lcCoach).noquote() << "AI Coach: System locale:" << locale.name() << "territory:"
                              << QMetaEnum::fromType<QLocale::Territory>().valueToKey(territory)
                              << QStringLiteral("(%1)").arg(QLocale::territoryToString(territory));
    return territory == QLocale::AnyTerritory || gdpr.contains(territory);
}

void AnonymousUploader::onAnonDataEnabledChanged()
{
    emit consentedChanged();
    if (!effectiveShareData()) {
        // A running upload finishes; nothing new starts.
        m_uploadTimer->stop();
        m_firstUploadTimer->stop();
        m_consentUploadTimer->stop();
        return;
    }
    m_uploadTimer->start(kUploadIntervalMs);
    m_consentUploadTimer->start();
}

void AnonymousUploader::onScheduledUpload()
{
    startTimedUpload();
}

void AnonymousUploader::startTimedUpload()
{
    if (!effectiveShareData() || m_uploading)
        return;
    startUpload(false);
}

// ---------------------------------------------------------------- settings

bool AnonymousUploader::includePlans() const
{
    const QVariant value = store()->load(SettingsManager::ANONYMOUS_DATA_INCLUDE_PLANS);
    return value.isNull() || value.toBool();
}

void AnonymousUploader::setIncludePlans(bool on)
{
    if (on == includePlans())
        return;
    store()->save(SettingsManager::ANONYMOUS_DATA_INCLUDE_PLANS, on);
    emit includePlansChanged();
}

bool AnonymousUploader::generaliseData() const
{
    const QVariant value = store()->load(SettingsManager::ANONYMOUS_DATA_GENERALISE_DATA);
    return !value.isNull() && value.toBool();
}

void AnonymousUploader::setGeneraliseData(bool on)
{
    if (on == generaliseData())
        return;
    store()->save(SettingsManager::ANONYMOUS_DATA_GENERALISE_DATA, on);
    emit generaliseDataChanged();
}

namespace {
// The two keys the screens may read and write.
bool screenSettingType(const QString &key, SettingsManager::SETTINGS_SAVE_TYPE *type)
{
    if (key == QLatin1String("coachContext"))
        *type = SettingsManager::ANONYMOUS_DATA_COACH_CONTEXT;
    else if (key == QLatin1String("windowGeometry"))
        *type = SettingsManager::AI_COACH_WINDOW_GEOMETRY;
    else
        return false;
    return true;
}
} // namespace

QString AnonymousUploader::loadSetting(const QString &key, const QString &defaultValue) const
{
    SettingsManager::SETTINGS_SAVE_TYPE type;
    if (!screenSettingType(key, &type))
        return defaultValue;
    const QString stored = store()->load(type).toString();
    return stored.isEmpty() ? defaultValue : stored;
}

void AnonymousUploader::saveSetting(const QString &key, const QString &value)
{
    SettingsManager::SETTINGS_SAVE_TYPE type;
    if (!screenSettingType(key, &type))
        return;
    store()->save(type, value);
    if (type != SettingsManager::ANONYMOUS_DATA_COACH_CONTEXT)
        return;
    // Of a burst of edits only the last text goes to the server.
    m_contextUploadTimer->stop();
    m_contextUploadTimer->disconnect(this);
    connect(m_contextUploadTimer, &QTimer::timeout, this, [this, value] { uploadContextToServer(value); });
    m_contextUploadTimer->start();
}

// ---------------------------------------------------------------- event hooks

void AnonymousUploader::savePlanEvent(const QString &eventType, const QString &planUuid, const QString &scheduleStyle,
                                      const QString &detail)
{
    if (effectiveShareData())
        m_analyzer->savePlanEvent(eventType, planUuid, scheduleStyle, detail);
}

void AnonymousUploader::saveBlockEvent(const QString &planUuid, const QString &target, const QString &type,
                                       const QString &action)
{
    if (effectiveShareData())
        m_analyzer->saveBlockEvent(QDateTime::currentSecsSinceEpoch(), planUuid, target, type, action);
}

void AnonymousUploader::saveAppEvent(const QString &eventType, const QString &detail)
{
    if (effectiveShareData())
        m_analyzer->saveAppEvent(eventType, detail);
}

QString AnonymousUploader::lastAppEventType() const
{
    return m_analyzer->lastAppEventType();
}

QString AnonymousUploader::anonymousPlanId(const QString &planUuid, const QString &token)
{
    const QByteArray digest = QCryptographicHash::hash((planUuid + token).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(16));
}

QNetworkRequest AnonymousUploader::makeClassRequest(const QString &path, const QJsonObject &where,
                                                    const QueryItems &items) const
{
    QUrl url(m_serverUrl + path);
    QUrlQuery query;
    if (!where.isEmpty())
        query.addQueryItem(QStringLiteral("where"), QString::fromUtf8(QJsonDocument(where).toJson(QJsonDocument::Compact)));
    for (const auto &item : items)
        query.addQueryItem(item.first, item.second);
    if (!query.isEmpty())
        url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("X-Parse-Application-Id", m_applicationId);
    request.setRawHeader("X-Parse-REST-API-Key", m_restKey);
    return request;
}

QNetworkReply *AnonymousUploader::postFunction(const QString &name, const QJsonObject &body, int timeoutMs)
{
    QNetworkRequest request = makeParseRequest(name);
    request.setTransferTimeout(timeoutMs);
    return m_network->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
}
