// Reports the coach asks for by itself, once a day or once a week, and the
// newest complete report on the server, announced at start.
#include "coach/CoachAutoReports.h"

#include "coach/ActivityAnalyzer.h"
#include "coach/AnonymousUploader.h"
#include "platform/base/UtilsFunctions.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"

#include <QJsonDocument>
#include <QNetworkReply>

namespace {
constexpr int kMaxIdleSeconds = 299;
constexpr int kFirstHour = 9;
constexpr qint64 kMinDataSeconds = 172800;

// The automatic reports read the system clock (through the clock source, so
// tests can move it); only the week start follows the internal clock.
QDateTime systemNow() { return UtilsFunctions::instance()->systemLocal(); }

// One text per process: the same reason is logged once in a row.
QString &lastSkipReason()
{
    static QString reason;
    return reason;
}
} // namespace

void CoachAutoReports::maybeAutoGenerateReport()
{
    const int frequency = m_coach.m_settings ? m_coach.m_settings->autoCoachFrequency() : 0;
    const QDateTime now = systemNow();
    const QDate today = now.date();
    QString reason;
    if (frequency < 1) {
        reason = QStringLiteral("frequency disabled: %1").arg(frequency);
    } else if (!m_coach.effectiveShareData()) {
        reason = QStringLiteral("data sharing disabled");
    } else if (m_coach.m_insightLoading || m_busy) {
        reason = QStringLiteral("already in progress");
    } else if (m_coach.m_token.isEmpty()) {
        reason = QStringLiteral("no anonymous token");
    } else if (UtilsFunctions::instance()->secondsIdle() > kMaxIdleSeconds) {
        reason = QStringLiteral("user idle");
    } else if (now.time().hour() < kFirstHour) {
        reason = QStringLiteral("before 9am");
    } else if (frequency == 1 && m_lastDate == today) {
        reason = QStringLiteral("already generated today");
    } else if (frequency >= 2 && m_lastDate.isValid()
               && m_lastDate >= UtilsFunctions::instance()->getWeekStartDate(UtilsFunctions::instance()->startOfWeek())) {
        // A stored frequency above 2 counts as weekly.
        reason = QStringLiteral("already generated this week (last: %1)").arg(m_lastDate.toString(Qt::ISODate));
    } else {
        const qint64 oldest = m_coach.m_analyzer->oldestActivityTimestamp();
        const qint64 span = now.toSecsSinceEpoch() - oldest;
        if (oldest > 0 && span < kMinDataSeconds)
            reason = QStringLiteral("only %1 day(s) of data").arg(span / 86400);
    }
    if (!reason.isEmpty()) {
        if (reason != lastSkipReason()) {
            qCInfo(lcCoach).noquote() << "AI Coach: Auto-report skipped," << reason;
            lastSkipReason() = reason;
        }
        return;
    }

    lastSkipReason().clear();
    qCInfo(lcCoach).noquote() << QStringLiteral("AI Coach: Auto-generating report (freq=%1)").arg(frequency);
    m_busy = true;
    m_request = true;
    const QString start = today.addDays(-7).toString(Qt::ISODate);
    const QString end = today.addDays(-1).toString(Qt::ISODate);
    const QString context = SettingsManager::instance()->load(SettingsManager::ANONYMOUS_DATA_COACH_CONTEXT).toString();
    m_coach.sendInsightRequest(m_coach.m_token, start, end, context, true);
}

void CoachAutoReports::endAutoRun(bool failed)
{
    if (failed)
        qCWarning(lcCoach) << "AI Coach: Auto-report failed, will retry next cycle";
    m_busy = false;
    m_request = false;
    m_lastDate = systemNow().date();
    SettingsManager::instance()->save(SettingsManager::AI_COACH_LAST_AUTO_REPORT_DATE,
                                      m_lastDate.toString(Qt::ISODate));
}

void CoachAutoReports::fetchLatestServerReport()
{
    if (m_coach.m_token.isEmpty() || !m_coach.effectiveShareData() || m_coach.m_serverUrl.isEmpty())
        return;
    qCInfo(lcCoach) << "AI Coach: Fetching latest server report for startup notification";
    QNetworkReply *reply = m_coach.queryCompleteReports(QStringLiteral("createdAt,headline,feedbackRating"), 1);
    QObject::connect(reply, &QNetworkReply::finished, &m_coach, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            qCInfo(lcCoach).noquote() << "AI Coach: Failed to fetch latest server report:" << reply->errorString();
            return;
        }
        const QJsonArray results =
            QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("results")).toArray();
        if (results.isEmpty())
            return;
        const QJsonObject latest = results.first().toObject();
        const QString headline = latest.value(QStringLiteral("headline")).toString();
        const QString objectId = latest.value(QStringLiteral("objectId")).toString();
        const QString rating = latest.value(QStringLiteral("feedbackRating")).toVariant().toString();
        const QDateTime created = QDateTime::fromString(latest.value(QStringLiteral("createdAt")).toString(), Qt::ISODate);
        const QDate date = created.toUTC().date();
        if (headline.isEmpty())
            return;
        if (!objectId.isEmpty() && !rating.isEmpty()) {
            for (qsizetype i = 0; i < m_coach.m_reports.size(); ++i) {
                QJsonObject record = m_coach.m_reports.at(i).toObject();
                if (record.value(QStringLiteral("reportId")).toString() != objectId || record.contains(QStringLiteral("feedback")))
                    continue;
                record.insert(QStringLiteral("feedback"), rating);
                m_coach.m_reports.replace(i, record);
                m_coach.saveReports();
                emit m_coach.insightTextChanged();
                qCInfo(lcCoach).noquote() << "AI Coach: synced feedback" << rating << "for latest report" << objectId;
                break;
            }
        }
        qCInfo(lcCoach).noquote() << "AI Coach: Latest server report from" << date.toString(Qt::ISODate)
                                  << "headline:" << headline.left(60);
        emit m_coach.latestServerReportFetched(headline, objectId, date);
    });
}
