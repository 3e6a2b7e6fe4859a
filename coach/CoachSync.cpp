// What the user does with a report reaches the cloud: its rating, its read
// mark and its applied actions; and the coach context stays the same on
// every device of the anonymous identity (backend class AnonymousUserSettings).
#include "coach/CoachSync.h"

#include "coach/AnonymousUploader.h"

#include "store/settings/SettingsManager.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {
constexpr int kSyncTimeoutMs = 15000;
constexpr int kFullSyncTimeoutMs = 30000;

const QString kSettingsClass = QStringLiteral("classes/AnonymousUserSettings");

QString key(const char *name) { return QLatin1String(name); }
} // namespace

// ---------------------------------------------------------------- feedback

void CoachSync::submitFeedback(const QString &rating, const QString &comment)
{
    if (m_coach.m_currentIndex < 0 || m_coach.m_currentIndex >= m_coach.m_reports.size())
        return;
    QJsonObject record = m_coach.m_reports.at(m_coach.m_currentIndex).toObject();
    const QString reportId = record.value(key("reportId")).toString();
    if (reportId.isEmpty()) {
        emit m_coach.insightError(AnonymousUploader::tr("Feedback unavailable for this report."));
        return;
    }
    record.insert(key("feedback"), rating);
    m_coach.m_reports.replace(m_coach.m_currentIndex, record);
    m_coach.saveReports();
    emit m_coach.insightTextChanged();
    sendFeedback(reportId, rating, comment);
}

void CoachSync::sendFeedback(const QString &reportId, const QString &rating, const QString &comment)
{
    QJsonObject body{{key("reportId"), reportId}, {key("anonymousToken"), m_coach.m_token}, {key("rating"), rating}};
    if (!comment.isEmpty())
        body.insert(key("comment"), comment);
    QNetworkReply *reply = m_coach.postFunction(QStringLiteral("submitReportFeedback"), body, kSyncTimeoutMs);
    QObject::connect(reply, &QNetworkReply::finished, &m_coach, [reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcCoach).noquote() << "AI Coach: feedback submission failed:" << reply->errorString();
        else
            qCInfo(lcCoach) << "AI Coach: feedback submitted successfully";
    });
}

// ---------------------------------------------------------------- read mark

void CoachSync::markReportRead(const QString &reportId)
{
    const QString id = reportId.isEmpty() ? m_coach.currentReportId() : reportId;
    if (id.isEmpty() || m_coach.m_token.isEmpty())
        return;
    const QJsonObject body{{key("reportId"), id}, {key("anonymousToken"), m_coach.m_token}};
    QNetworkReply *reply = m_coach.postFunction(QStringLiteral("markReportRead"), body, kSyncTimeoutMs);
    QObject::connect(reply, &QNetworkReply::finished, &m_coach, [reply, id] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcCoach).noquote() << "AI Coach: markReportRead failed:" << reply->errorString();
        else
            qCInfo(lcCoach).noquote() << "AI Coach: report marked as read:" << id;
    });
}

// ---------------------------------------------------------------- applied actions

void CoachSync::markActionsSynced(const QHash<QString, QJsonArray> &sent)
{
    // A record changed while its sync was on the way keeps its mark off: the
    // next sync sends what the server has not seen.
    bool changed = false;
    QSet<QString> done;
    for (qsizetype i = 0; i < m_coach.m_reports.size(); ++i) {
        QJsonObject record = m_coach.m_reports.at(i).toObject();
        const QString id = record.value(key("reportId")).toString();
        if (!sent.contains(id) || done.contains(id) || record.value(key("appliedActions")).toArray() != sent.value(id))
            continue;
        done.insert(id);
        if (record.value(key("appliedActionsSynced")).toBool())
            continue;
        record.insert(key("appliedActionsSynced"), true);
        m_coach.m_reports.replace(i, record);
        changed = true;
    }
    if (changed)
        m_coach.saveReports();
}

void CoachSync::sendAppliedActions(const QString &reportId, const QJsonArray &appliedActions)
{
    const QJsonObject entry{{key("reportId"), reportId}, {key("appliedActions"), appliedActions}};
    const QJsonObject body{{key("anonymousToken"), m_coach.m_token}, {key("actions"), QJsonArray{entry}}};
    QNetworkReply *reply = m_coach.postFunction(QStringLiteral("syncAppliedActions"), body, kSyncTimeoutMs);
    QObject::connect(reply, &QNetworkReply::finished, &m_coach, [this, reply, reportId, appliedActions] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            markActionsSynced({{reportId, appliedActions}});
    });
}

void CoachSync::syncAllAppliedActions()
{
    if (m_coach.m_token.isEmpty())
        return;
    QJsonArray actions;
    QHash<QString, QJsonArray> sent;
    for (const QJsonValue &value : std::as_const(m_coach.m_reports)) {
        const QJsonObject record = value.toObject();
        const QString id = record.value(key("reportId")).toString();
        const QJsonArray applied = record.value(key("appliedActions")).toArray();
        if (record.value(key("appliedActionsSynced")).toBool() || applied.isEmpty() || id.isEmpty() || sent.contains(id))
            continue;
        actions.append(QJsonObject{{key("reportId"), id}, {key("appliedActions"), applied}});
        sent.insert(id, applied);
    }
    if (actions.isEmpty())
        return;
    const QJsonObject body{{key("anonymousToken"), m_coach.m_token}, {key("actions"), actions}};
    QNetworkReply *reply = m_coach.postFunction(QStringLiteral("syncAppliedActions"), body, kFullSyncTimeoutMs);
    QObject::connect(reply, &QNetworkReply::finished, &m_coach, [this, reply, sent] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            markActionsSynced(sent);
    });
}

// ---------------------------------------------------------------- coach context

void CoachSync::queryContext(bool onlyContext, const std::function<void(const QJsonObject &)> &found)
{
    AnonymousUploader::QueryItems items{{QStringLiteral("limit"), QStringLiteral("1")}};
    if (onlyContext)
        items.append({QStringLiteral("keys"), QStringLiteral("coachContext,updatedAt")});
    QNetworkRequest request =
        m_coach.makeClassRequest(kSettingsClass, {{key("anonymousToken"), m_coach.anonymousId()}}, items);
    request.setTransferTimeout(kSyncTimeoutMs);
    QNetworkReply *reply = m_coach.m_network->get(request);
    QObject::connect(reply, &QNetworkReply::finished, &m_coach, [reply, found] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return;
        const QJsonArray results = QJsonDocument::fromJson(reply->readAll()).object().value(key("results")).toArray();
        found(results.isEmpty() ? QJsonObject() : results.first().toObject());
    });
}

void CoachSync::syncContextFromServer()
{
    if (m_coach.anonymousId().isEmpty())
        return;
    queryContext(true, [this](const QJsonObject &settings) {
        const QString context = settings.value(key("coachContext")).toString();
        if (context.isEmpty() || context == m_coach.loadSetting(QStringLiteral("coachContext")))
            return;
        SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_COACH_CONTEXT, context);
        qCInfo(lcCoach) << "AI Coach: Synced context from server";
        emit m_coach.coachContextSynced(context);
    });
}

void CoachSync::uploadContextToServer(const QString &context)
{
    const QString shortToken = m_coach.anonymousId();
    if (shortToken.isEmpty())
        return;
    queryContext(false, [this, context, shortToken](const QJsonObject &settings) {
        const QString objectId = settings.value(key("objectId")).toString();
        const bool create = objectId.isEmpty();
        QNetworkRequest request =
            m_coach.makeClassRequest(create ? kSettingsClass : kSettingsClass + QLatin1Char('/') + objectId);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(kSyncTimeoutMs);
        QJsonObject body{{key("coachContext"), context}};
        if (create)
            body.insert(key("anonymousToken"), shortToken);
        const QByteArray data = QJsonDocument(body).toJson(QJsonDocument::Indented);
        QNetworkReply *reply = create ? m_coach.m_network->post(request, data) : m_coach.m_network->put(request, data);
        QObject::connect(reply, &QNetworkReply::finished, &m_coach, [reply, create] {
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError)
                qCWarning(lcCoach).noquote() << (create ? "AI Coach: Failed to create context on server:"
                                                        : "AI Coach: Failed to update context on server:")
                                             << reply->errorString();
            else
                qCInfo(lcCoach) << (create ? "AI Coach: Context created on server" : "AI Coach: Context updated on server");
        });
    });
}
