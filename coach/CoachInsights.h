#pragma once

#include "coach/AnonymousUploader.h"

#include <QJsonObject>
#include <QString>

class QNetworkReply;

// Coaching report requests: the daily limit, the pre-upload, the start of a
// report on the service, its polling and the report that results; and the
// report ids of stored reports found again on the service. The coach owns it
// and forwards its members of the same names here; it works on the coach's
// runs and reports and sends through the coach's connection.
class CoachInsights
{
public:
    using InsightRun = AnonymousUploader::InsightRun;

    explicit CoachInsights(AnonymousUploader &coach) : m_coach(coach) {}

    void requestInsights(const QString &startDate, const QString &endDate, const QString &userContext);
    void sendInsightRequest(const QString &token, const QString &startDate, const QString &endDate,
                            const QString &userContext, bool automatic = false);
    void setDailyReportLimit(int limit);
    void backfillReportIds();
    void setPollInterval(int ms);
    void pollInsightResult();
    void endInsight(const QString &error = QString());
    QNetworkReply *queryCompleteReports(const QString &keys, int limit);

private:
    // The end of a request: its polling stops, a manual one ends the loading
    // and an automatic one its run; a non-empty error is signalled.
    void endRun(bool automatic, const QString &error = QString());
    void setInsightStatus(const QString &text);
    void onStartReply(QNetworkReply *reply, bool automatic);
    void onPollReply(QNetworkReply *reply, const QString &reportId, bool automatic);
    void startPolling(bool automatic, const QString &reportId);
    void pollRun(bool automatic);
    void updateDailyCounter(const QJsonObject &result);
    void completeReport(const QJsonObject &result, const InsightRun &run, bool automatic);

    AnonymousUploader &m_coach;
};
