// What the user does with a report reaches the cloud: its rating, its read
// mark and its applied actions; and the coach context stays the same on
// every device of the anonymous identity (backend class AnonymousUserSettings).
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

// ---------------------------------------------------------------- feedback

void AnonymousUploader::submitFeedback(const QString &rating, const QString &comment)
{
    if (m_currentIndex < 0 || m_currentIndex >= m_reports.size())
        return;
    QJsonObject record = m_reports.at(m_currentIndex).toObject();
    const QString reportId = record.value(key("reportId")).toString();
    if (reportId.isEmpty()) {
        emit insightError(tr("Feedback unavailable for this report."));
        return;
    }
    record.insert(key("feedback"), rating);
    m_reports.replace(m_currentIndex, record);
    saveReports();
    emit insightTextChanged();
    sendFeedback(reportId, rating, comment);
}

void AnonymousUploader::sendFeedback(const QString &reportId, const QString &rating, const QString &comment)
{
    QJsonObject body{{key("reportId"), reportId}, {key("anonymousToken"), m_token}, {key("rating"), rating}};
    if (!comment.isEmpty())
        body.insert(key("comment"), comment);
    QNetworkReply *reply = postFunction(QStringLiteral("submitReportFeedback"), body, kSyncTimeoutMs);
    connect(reply, &QNetworkReply::finished, this, [reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcCoach).noquote() << "AI Coach: feedback submission failed:" << reply->errorString();
        else
            qCInfo(lcCoach) << "AI Coach: feedback submitted successfully";
    });
}

// ---------------------------------------------------------------- read mark

void AnonymousUploader::markReportRead(const QString &reportId)
{
    const QString id = reportId.isEmpty() ? currentReportId() : reportId;
    if (id.isEmpty() || m_token.isEmpty())
        return;
    const QJsonObject body{{key("reportId"), id}, {key("anonymousToken"), m_token}};
    QNetworkReply *reply = postFunction(QStringLiteral("markReportRead"), body, kSyncTimeoutMs);
    connect(reply, &QNetworkReply::finished, this, [reply, id] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcCoach).noquote() << "AI Coach: markReportRead failed:" << reply->errorString();
        else
            qCInfo(lcCoach).noquote() << "AI Coach: report marked as read:" << id;
    });
}

// ---------------------------------------------------------------- applied actions

void AnonymousUploader::markActionsSynced(const QHash<QString, QJsonArray> &sent)
{
    // A record changed while its sync was on the way keeps its mark off: the
    // next sync sends what the server has not seen.
    bool changed = false;
    QSet<QString> done;
    for (qsizetype i = 0; i < m_reports.size(); ++i) {
        QJsonObject record = m_reports.at(i).toObject();
        const QString id = record.value(key("reportId")).toString();
        if (!sent.contains(id) || done.contains(id) || record.value(key("appliedActions")).toArray() != sent.value(id))
            continue;
        done.insert(id);
        if (record.value(key("appliedActionsSynced")).toBool())
            continue;
        record.insert(key("appliedActionsSynced"), true);
        m_reports.replace(i, record);
        changed = true;
    }
    if (changed)
        saveReports();
}

void AnonymousUploader::sendAppliedActions(const QString &reportId, const QJsonArray &appliedActions)
{
    const QJsonObject entry{{key("reportId"), reportId}, {key("appliedActions"), appliedActions}};
    const QJsonObject body{{key("anonymousToken"), m_token}, {key("actions"), QJsonArray{entry}}};
    QNetworkReply *reply = postFunction(QStringLiteral("syncAppliedActions"), body, kSyncTimeoutMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply, reportId, appliedActions] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            markActionsSynced({{reportId, appliedActions}});
    });
}

void AnonymousUploader::syncAllAppliedActions()
{
    if (m_token.isEmpty())
        return;
    QJsonArray actions;
    QHash<QString, QJsonArray> sent;
    for (const QJsonValue &value : std::as_const(m_reports)) {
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
    const QJsonObject body{{key("anonymousToken"), m_token}, {key("actions"), actions}};
    QNetworkReply *reply = postFunction(QStringLiteral("syncAppliedActions"), body, kFullSyncTimeoutMs);
    connect(reply, &QNetworkReply::finished, this, [this, reply, sent] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            markActionsSynced(sent);
    });
}

// ---------------------------------------------------------------- coach context

void AnonymousUploader::queryContext(bool onlyContext, const std::function<void(const QJsonObject &)> &found)
{
    QueryItems items{{QStringLiteral("limit"), QStringLiteral("1")}};
    if (onlyContext)
        items.append({QStringLiteral("keys"), QStringLiteral("coachContext,updatedAt")});
    QNetworkRequest request = makeClassRequest(kSettingsClass, {{key("anonymousToken"), anonymousId()}}, items);
    request.setTransferTimeout(kSyncTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, found] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return;
        const QJsonArray results = QJsonDocument::fromJson(reply->readAll()).object().value(key("results")).toArray();
        found(results.isEmpty() ? QJsonObject() : results.first().toObject());
    });
}

void AnonymousUploader::syncContextFromServer()
{
    if (anonymousId().isEmpty())
        return;
    queryContext(true, [this](const QJsonObject &settings) {
        const QString context = settings.value(key("coachContext")).toString();
        if (context.isEmpty() || context == loadSetting(QStringLiteral("coachContext")))
            return;
        SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_COACH_CONTEXT, context);
        qCInfo(lcCoach) << "AI Coach: Synced context from server";
        emit coachContextSynced(context);
    });
}

void AnonymousUploader::uploadContextToServer(const QString &context)
{
    const QString shortToken = anonymousId();
    if (shortToken.isEmpty())
        return;
    queryContext(false, [this, context, shortToken](const QJsonObject &settings) {
        const QString objectId = settings.value(key("objectId")).toString();
        const bool create = objectId.isEmpty();
        QNetworkRequest request = makeClassRequest(create ? kSettingsClass : kSettingsClass + QLatin1Char('/') + objectId);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(kSyncTimeoutMs);
        QJsonObject body{{key("coachContext"), context}};
        if (create)
            body.insert(key("anonymousToken"), shortToken);
        const QByteArray data = QJsonDocument(body).toJson(QJsonDocument::Indented);
        QNetworkReply *reply = create ? m_network->post(request, data) : m_network->put(request, data);
        connect(reply, &QNetworkReply::finished, this, [reply, create] {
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
