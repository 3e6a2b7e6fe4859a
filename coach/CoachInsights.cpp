// Coaching report requests: the daily limit, the pre-upload, the start of a
// report on the service, its polling and the report that results; and the
// report ids of stored reports found again on the service.
#include "coach/ActivityAnalyzer.h"
#include "coach/AnonymousUploader.h"
#include "coach/CoachInsights.h"
#include "coach/CoachAutoReports.h"
#include "coach/CoachPlanHost.h"
#include "coach/CoachTexts.h"
#include "store/controller/ControllerSettings.h"
#include "platform/base/UtilsFunctions.h"
#include "store/settings/SettingsManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {
SettingsManager *insightsStore() { return SettingsManager::instance(); }

QString insightsToday() { return QDate::currentDate().toString(Qt::ISODate); }

void putIfAny(QJsonObject &object, const char *key, const QString &text)
{
    if (!text.isEmpty())
        object.insert(QLatin1String(key), text);
}

QJsonObject resultOf(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("result")).toObject();
}
} // namespace

void CoachInsights::setPollInterval(int ms)
{
    m_coach.m_pollTimer->setInterval(ms);
}

void CoachInsights::endInsight(const QString &error)
{
    m_coach.m_insightLoading = false;
    emit m_coach.insightLoadingChanged();
    if (!error.isEmpty())
        emit m_coach.insightError(error);
}

void CoachInsights::setInsightStatus(const QString &text)
{
    m_coach.m_insightStatus = text;
    emit m_coach.insightStatusChanged();
}

void CoachInsights::requestInsights(const QString &startDate, const QString &endDate, const QString &userContext)
{
    qCDebug(lcCoach).noquote() << "AI Coach: requestInsights called with startDate=" << startDate << "endDate="
                               << endDate;
    if (m_coach.m_insightLoading)
        return;
    // Without the user's yes no report request leaves the computer: it would carry the plans and the context.
    if (!m_coach.effectiveShareData()) {
        qCInfo(lcCoach) << "AI Coach: Report request refused, sharing anonymous data is off";
        setInsightStatus(m_coach.noConsentText());
        emit m_coach.insightError(m_coach.noConsentText());
        return;
    }
    if (m_coach.m_reportsUsedToday >= m_coach.m_dailyReportLimit && !m_coach.m_devMode) {
        emit m_coach.insightError(AnonymousUploader::tr("Daily limit reached (%1 reports per day). Try again tomorrow.")
                              .arg(m_coach.m_dailyReportLimit));
        return;
    }
    m_coach.m_insightLoading = true;
    emit m_coach.insightLoadingChanged();

    const ActivityAnalyzer::Pending pending = m_coach.m_analyzer->readPending();
    if (!pending.activities.isEmpty() && !m_coach.m_uploading) {
        qCDebug(lcCoach).noquote() << "AI Coach: Pre-uploading" << pending.activities.size()
                                   << "rows before generating report";
        m_coach.m_waiting = {true, startDate, endDate, userContext};
        m_coach.m_pendingRows = pending.activities;
        m_coach.m_pendingPlanEvents = pending.planEvents;
        m_coach.m_pendingBlockEvents = pending.blockEvents;
        m_coach.m_pendingAppEvents = pending.appEvents;
        m_coach.m_uploading = true;
        m_coach.m_chunkOffset = 0;
        m_coach.m_manualUpload = false;
        emit m_coach.uploadingChanged();
        m_coach.requestAnonymousToken();
        return;
    }
    if (!m_coach.m_token.isEmpty()) {
        sendInsightRequest(m_coach.m_token, startDate, endDate, userContext);
        return;
    }
    if (m_coach.m_cloudUserId.isEmpty()) {
        endInsight(AnonymousUploader::tr("Not logged in"));
        return;
    }
    m_coach.sendTokenizeRequest([this, startDate, endDate, userContext](const QString &token, const QString &error) {
        if (!error.isEmpty()) {
            endInsight(error);
        } else if (token.isEmpty()) {
            endInsight(AnonymousUploader::tr("Failed to get anonymous token"));
        } else {
            m_coach.storeToken(token);
            sendInsightRequest(token, startDate, endDate, userContext);
        }
    });
}

void CoachInsights::sendInsightRequest(const QString &token, const QString &startDate, const QString &endDate,
                                       const QString &userContext, bool automatic)
{
    qCDebug(lcCoach).noquote() << "AI Coach: sendInsightRequest startDate=" << startDate << "endDate=" << endDate;
    // Consent can be withdrawn while a pre-upload or a token request runs.
    if (!m_coach.effectiveShareData()) {
        qCInfo(lcCoach) << "AI Coach: Report request dropped, sharing anonymous data is off";
        if (automatic) {
            m_coach.m_autoReports->dropRun();
        } else {
            setInsightStatus(m_coach.noConsentText());
            endInsight(m_coach.noConsentText());
        }
        return;
    }
    InsightRun &run = m_coach.runOf(automatic);
    run = InsightRun();
    run.context = userContext;

    QJsonObject body{{QStringLiteral("anonymousToken"), token}};
    putIfAny(body, "startDate", startDate);
    putIfAny(body, "endDate", endDate);
    putIfAny(body, "userContext", userContext);
    body.insert(QStringLiteral("appVersion"), QCoreApplication::applicationVersion());
    body.insert(QStringLiteral("locale"), insightsStore()->load(SettingsManager::COMMON_LOCALE).toString());
    putIfAny(body, "thisDeviceId", insightsStore()->load(SettingsManager::ANONYMOUS_DATA_DEVICE_ID).toString());
    body.insert(QStringLiteral("generaliseData"), m_coach.generaliseData());
    if (m_coach.m_dailyReportLimit > 0)
        body.insert(QStringLiteral("dailyReportLimit"), m_coach.m_dailyReportLimit);
    if (automatic) {
        const bool daily = m_coach.m_settings && m_coach.m_settings->autoCoachFrequency() == 1;
        body.insert(QStringLiteral("autoGenerated"), true);
        body.insert(QStringLiteral("autoReportMode"), daily ? QStringLiteral("daily") : QStringLiteral("weekly"));
        body.insert(QStringLiteral("localHour"), UtilsFunctions::instance()->systemLocal().time().hour());
    }
    if (m_coach.includePlans()) {
        const QJsonArray plans = m_coach.buildPlanContext(startDate, endDate);
        if (!plans.isEmpty())
            body.insert(QStringLiteral("planContext"), plans);
    }
    if (m_coach.m_planHost && m_coach.m_planHost->hasCloudClient()) {
        int confirmed = 0;
        int pending = 0;
        for (const QVariant &partner : m_coach.m_planHost->partners()) {
            const QString status = partner.toMap().value(QStringLiteral("status")).toString();
            confirmed += status == QLatin1String("confirmed");
            pending += status == QLatin1String("pending");
        }
        body.insert(QStringLiteral("partnerContext"),
                    QJsonObject{{QStringLiteral("confirmedCount"), confirmed}, {QStringLiteral("pendingCount"), pending}});
    }
    if (m_coach.m_supportsActions)
        body.insert(QStringLiteral("supportActions"), true);

    QNetworkReply *reply =
        m_coach.postFunction(QStringLiteral("startCoachingInsight"), body, AnonymousUploader::kStartTimeoutMs);
    QObject::connect(reply, &QNetworkReply::finished, &m_coach,
                     [this, reply, automatic] { onStartReply(reply, automatic); });
}

void CoachInsights::updateDailyCounter(const QJsonObject &result)
{
    const QJsonValue used = result.value(QStringLiteral("reportsUsedToday"));
    const double number = used.toDouble();
    m_coach.m_reportsUsedToday = used.isDouble() && number == qint64(number) ? int(number) : 0;
    insightsStore()->save(SettingsManager::AI_COACH_REPORTS_USED_TODAY, m_coach.m_reportsUsedToday);
    insightsStore()->save(SettingsManager::AI_COACH_REPORTS_USED_DATE, insightsToday());
    emit m_coach.reportsUsedTodayChanged();
}

void CoachInsights::setDailyReportLimit(int limit)
{
    if (limit <= 0 || limit == m_coach.m_dailyReportLimit)
        return;
    m_coach.m_dailyReportLimit = limit;
    insightsStore()->save(SettingsManager::AI_COACH_DAILY_REPORT_LIMIT, limit);
    emit m_coach.dailyReportLimitChanged();
}

void CoachInsights::endRun(bool automatic, const QString &error)
{
    m_coach.runOf(automatic) = InsightRun();
    if (!m_coach.m_manualRun.polling() && !m_coach.m_autoRun.polling())
        m_coach.m_pollTimer->stop();
    if (automatic)
        m_coach.endAutoRun(!error.isEmpty());
    else
        endInsight();
    if (!error.isEmpty())
        emit m_coach.insightError(error);
}

void CoachInsights::onStartReply(QNetworkReply *reply, bool automatic)
{
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcCoach).noquote() << "AI Coach: startCoachingInsight FAILED:" << reply->error() << reply->errorString();
        qCDebug(lcCoach).noquote() << "AI Coach: Error response body:" << body.left(500);
        QString error = QJsonDocument::fromJson(body).object().value(QStringLiteral("error")).toString();
        if (error.isEmpty())
            error = AnonymousUploader::tr("Request failed. Please try again.");
        endRun(automatic, error);
        return;
    }
    qCDebug(lcCoach) << "AI Coach: startCoachingInsight response, body length:" << body.size();
    const QJsonObject result = resultOf(body);
    const QString status = result.value(QStringLiteral("status")).toString();
    qCDebug(lcCoach).noquote() << "AI Coach: startCoachingInsight status:" << status;
    if (result.contains(QStringLiteral("reportsUsedToday")))
        updateDailyCounter(result);
    if (result.contains(QStringLiteral("dailyReportLimit")))
        setDailyReportLimit(result.value(QStringLiteral("dailyReportLimit")).toInt());

    if (status == QLatin1String("limit_reached")) {
        endRun(automatic, result.value(QStringLiteral("message")).toString());
    } else if (status == QLatin1String("no_data")) {
        // An automatic run ends as a failed one does, without an error.
        endRun(automatic);
        m_coach.m_text = result.value(QStringLiteral("message")).toString();
        emit m_coach.insightTextChanged();
    } else if (status == QLatin1String("duplicate")) {
        const QString id = result.value(QStringLiteral("reportId")).toString();
        qCDebug(lcCoach).noquote() << "AI Coach: duplicate detected, polling existing report" << id;
        startPolling(automatic, id);
    } else if (status == QLatin1String("pending")) {
        InsightRun &run = m_coach.runOf(automatic);
        run.trend.clear();
        const QJsonValue trend = result.value(QStringLiteral("trend"));
        if (trend.isObject())
            run.trend = CoachTexts::trendText(trend.toObject());
        const QString id = result.value(QStringLiteral("reportId")).toString();
        if (!automatic)
            setInsightStatus(AnonymousUploader::tr("Analysing your activity data... This can take a couple of minutes, but it's worth the wait!"));
        qCDebug(lcCoach).noquote() << "AI Coach: Report queued, polling for reportId:" << id;
        startPolling(automatic, id);
    } else {
        endRun(automatic, AnonymousUploader::tr("Unexpected response from server"));
    }
}

void CoachInsights::startPolling(bool automatic, const QString &reportId)
{
    InsightRun &run = m_coach.runOf(automatic);
    run.reportId = reportId;
    run.polls = 0;
    run.failures = 0;
    if (!m_coach.m_pollTimer->isActive())
        m_coach.m_pollTimer->start();
}

void CoachInsights::pollInsightResult()
{
    if (!m_coach.m_manualRun.polling() && !m_coach.m_autoRun.polling()) {
        m_coach.m_pollTimer->stop();
        return;
    }
    for (bool automatic : {false, true})
        if (m_coach.runOf(automatic).polling())
            pollRun(automatic);
}

void CoachInsights::pollRun(bool automatic)
{
    InsightRun &run = m_coach.runOf(automatic);
    ++run.polls;
    if (run.polls > AnonymousUploader::kMaxPolls) {
        qCWarning(lcCoach).noquote() << "AI Coach: Poll timeout after 3 minutes for report:" << run.reportId;
        endRun(automatic, AnonymousUploader::tr("Report generation timed out. Please try again."));
        return;
    }
    if (!automatic && run.polls == 6)
        setInsightStatus(AnonymousUploader::tr("Still working on your report..."));
    else if (!automatic && run.polls == 18)
        setInsightStatus(AnonymousUploader::tr("Almost there... just finishing up!"));
    qCDebug(lcCoach).noquote() << "AI Coach: Polling for report:" << run.reportId << "(poll" << run.polls << ")";

    const QString id = run.reportId;
    const QJsonObject body{{QStringLiteral("reportId"), id}};
    QNetworkReply *reply =
        m_coach.postFunction(QStringLiteral("checkCoachingInsight"), body, AnonymousUploader::kPollTimeoutMs);
    QObject::connect(reply, &QNetworkReply::finished, &m_coach,
                     [this, reply, id, automatic] { onPollReply(reply, id, automatic); });
}

void CoachInsights::onPollReply(QNetworkReply *reply, const QString &reportId, bool automatic)
{
    reply->deleteLater();
    InsightRun &run = m_coach.runOf(automatic);
    // A reply for a report that is done, or that another request replaced, is late: it changes nothing.
    if (reportId != run.reportId) {
        qCDebug(lcCoach).noquote() << "AI Coach: Ignoring a late poll reply for report:" << reportId;
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        ++run.failures;
        qCWarning(lcCoach).noquote() << "AI Coach: checkCoachingInsight poll error (" << run.failures
                                     << "):" << reply->errorString();
        if (run.failures > 2) {
            qCWarning(lcCoach) << "AI Coach: 3 consecutive poll failures, aborting";
            endRun(automatic, AnonymousUploader::tr("Lost connection to server. Please try again."));
        }
        return;
    }
    run.failures = 0;
    const QJsonObject result = resultOf(reply->readAll());
    const QString status = result.value(QStringLiteral("status")).toString();
    qCDebug(lcCoach).noquote() << "AI Coach: Poll result status:" << status;
    if (status == QLatin1String("pending"))
        return;

    if (status == QLatin1String("error")) {
        const QString message = result.value(QStringLiteral("message")).toString();
        endRun(automatic, message.isEmpty() ? AnonymousUploader::tr("Report generation failed. Please try again.") : message);
    } else if (status == QLatin1String("complete")) {
        const InsightRun done = run;
        endRun(automatic);
        completeReport(result, done, automatic);
    } else {
        endRun(automatic, AnonymousUploader::tr("Unexpected response from server"));
    }
}

void CoachInsights::completeReport(const QJsonObject &result, const InsightRun &run, bool automatic)
{
    const QString &reportId = run.reportId;
    const QJsonObject summary = result.value(QStringLiteral("summary")).toObject();
    qCDebug(lcCoach).noquote() << "AI Coach: Summary startDate:" << summary.value(QStringLiteral("startDate")).toString()
                               << "endDate:" << summary.value(QStringLiteral("endDate")).toString();
    const QDateTime now = QDateTime::currentDateTime();
    const QString meta = CoachTexts::metaLine(summary, now);
    const QString version = result.value(QStringLiteral("version")).toString();
    if (result.contains(QStringLiteral("reportsUsedToday")))
        updateDailyCounter(result);

    QJsonObject record{{QStringLiteral("text"), result.value(QStringLiteral("insights")).toString()},
                       {QStringLiteral("meta"), meta},
                       {QStringLiteral("generated"), now.toUTC().toString(Qt::ISODate)}};
    putIfAny(record, "context", run.context);
    putIfAny(record, "trend", run.trend);
    putIfAny(record, "version", version);
    putIfAny(record, "reportId", reportId);
    const QJsonArray actions = result.value(QStringLiteral("suggestedActions")).toArray();
    if (!actions.isEmpty())
        record.insert(QStringLiteral("actions"), actions);

    m_coach.m_reports.append(record);
    m_coach.m_currentIndex = int(m_coach.m_reports.size()) - 1;
    m_coach.saveReports();

    m_coach.m_text = record.value(QStringLiteral("text")).toString();
    m_coach.m_meta = meta;
    m_coach.m_context = run.context;
    m_coach.m_trend = run.trend;
    m_coach.m_version = version;
    m_coach.m_applied.clear();
    m_coach.m_challenges.clear();
    emit m_coach.insightTextChanged();
    emit m_coach.reportCountChanged();

    const QString headline = result.value(QStringLiteral("headline")).toString();
    if (automatic) {
        emit m_coach.autoReportReady(headline);
    } else {
        m_coach.markReportRead(reportId);
        emit m_coach.manualReportReady(headline);
    }
    qCDebug(lcCoach).noquote() << "AI Coach: Coaching insights received and saved, report" << m_coach.m_currentIndex + 1 << "/"
                               << m_coach.m_reports.size() << "meta:" << meta.left(80);
}

QNetworkReply *CoachInsights::queryCompleteReports(const QString &keys, int limit)
{
    const QJsonObject where{{QStringLiteral("anonymousToken"), m_coach.anonymousId()}, {QStringLiteral("status"), QStringLiteral("complete")}};
    QNetworkRequest request = m_coach.makeClassRequest(QStringLiteral("classes/AnonymousReport"), where,
                                               {{QStringLiteral("keys"), keys},
                                                {QStringLiteral("order"), QStringLiteral("-createdAt")},
                                                {QStringLiteral("limit"), QString::number(limit)}});
    request.setTransferTimeout(AnonymousUploader::kPollTimeoutMs);
    return m_coach.m_network->get(request);
}

void CoachInsights::backfillReportIds()
{
    bool missing = false;
    for (const QJsonValue &report : std::as_const(m_coach.m_reports))
        missing = missing || report.toObject().value(QStringLiteral("reportId")).toString().isEmpty();
    if (!missing || m_coach.m_token.isEmpty() || m_coach.m_serverUrl.isEmpty())
        return;
    qCDebug(lcCoach).noquote() << "AI Coach: backfilling reportIds for" << m_coach.m_reports.size() << "local reports";

    QNetworkReply *reply = queryCompleteReports(QStringLiteral("createdAt,startDate,endDate"), 100);
    QObject::connect(reply, &QNetworkReply::finished, &m_coach, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            qCWarning(lcCoach).noquote() << "AI Coach: backfill query failed:" << reply->errorString();
            return;
        }
        const QJsonArray results = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("results")).toArray();
        if (results.isEmpty())
            return;
        QSet<QString> used;
        for (const QJsonValue &report : std::as_const(m_coach.m_reports)) {
            const QString id = report.toObject().value(QStringLiteral("reportId")).toString();
            if (!id.isEmpty())
                used.insert(id);
        }
        bool changed = false;
        for (qsizetype i = 0; i < m_coach.m_reports.size(); ++i) {
            QJsonObject report = m_coach.m_reports.at(i).toObject();
            if (!report.value(QStringLiteral("reportId")).toString().isEmpty())
                continue;
            const QString generatedText = report.value(QStringLiteral("generated")).toString();
            const QDateTime generated = QDateTime::fromString(generatedText, Qt::ISODate);
            if (generatedText.isEmpty() || !generated.isValid())
                continue;
            QString best;
            qint64 bestDiff = 300;
            for (const QJsonValue &value : results) {
                const QJsonObject result = value.toObject();
                const QString id = result.value(QStringLiteral("objectId")).toString();
                const QDateTime created = QDateTime::fromString(result.value(QStringLiteral("createdAt")).toString(), Qt::ISODate);
                if (id.isEmpty() || used.contains(id) || !created.isValid())
                    continue;
                const qint64 diff = qAbs(created.secsTo(generated));
                if (diff < bestDiff) {
                    bestDiff = diff;
                    best = id;
                }
            }
            if (best.isEmpty())
                continue;
            report.insert(QStringLiteral("reportId"), best);
            m_coach.m_reports.replace(i, report);
            used.insert(best);
            changed = true;
            qCDebug(lcCoach).noquote() << "AI Coach: backfilled reportId" << best << "for report generated" << generatedText;
        }
        if (changed) {
            m_coach.saveReports();
            emit m_coach.insightTextChanged();
        }
    });
}
