#pragma once

#include "stats/EventRecorder.h"

#include <QByteArray>
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcCoach)

class ActivityAnalyzer;
class ControllerSettings;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The AI coach: the user's consent to share anonymous data, the coach's
// settings in aicoach.ini, the hooks that record plan, block and application
// events, and the upload of activity and events under an anonymous token.
// The screens see it as the context object "anonymousUploader". GUI thread only.
class AnonymousUploader : public QObject, public PlanEventSink
{
    Q_OBJECT
    Q_PROPERTY(bool uploading READ uploading NOTIFY uploadingChanged)
    Q_PROPERTY(bool consented READ effectiveShareData NOTIFY consentedChanged)
    Q_PROPERTY(bool gdprRegion READ isGdprRegion CONSTANT)
    Q_PROPERTY(QString anonymousId READ anonymousId NOTIFY uploadingChanged)
    Q_PROPERTY(int reportsUsedToday READ reportsUsedToday NOTIFY reportsUsedTodayChanged)
    Q_PROPERTY(int dailyReportLimit READ dailyReportLimit NOTIFY dailyReportLimitChanged)
    Q_PROPERTY(bool includePlans READ includePlans WRITE setIncludePlans NOTIFY includePlansChanged)
    Q_PROPERTY(bool generaliseData READ generaliseData WRITE setGeneraliseData NOTIFY generaliseDataChanged)
    Q_PROPERTY(bool devMode READ devMode CONSTANT)

public:
    static constexpr int kChunkSize = 2000;
    static constexpr int kUploadIntervalMs = 14400000;
    static constexpr int kFirstUploadDelayMs = 30000;
    static constexpr int kConsentUploadDelayMs = 1000;
    static constexpr int kRequestTimeoutMs = 30000;
    static constexpr int kShutdownWaitMs = 3000;
    static constexpr int kDefaultDailyReportLimit = 3;

    AnonymousUploader(ControllerSettings *settings, QObject *parent = nullptr);
    ~AnonymousUploader() override;

    // Set by the main controller after construction.
    void setParseCredentials(const QString &serverUrl, const QByteArray &applicationId, const QByteArray &restKey);
    bool devMode() const { return m_devMode; }
    void setDevMode(bool on) { m_devMode = on; }
    bool supportsActions() const { return m_supportsActions; }
    void setSupportsActions(bool on) { m_supportsActions = on; }
    QString cloudUserId() const { return m_cloudUserId; }
    void setCloudUserId(const QString &id) { m_cloudUserId = id; }

    // A POST to a cloud function of the backend, with its keys.
    QNetworkRequest makeParseRequest(const QString &functionName) const;

    // Event hooks; without consent the event is dropped.
    void savePlanEvent(const QString &eventType, const QString &planUuid, const QString &scheduleStyle,
                       const QString &detail) override;
    void saveBlockEvent(const QString &planUuid, const QString &target, const QString &type, const QString &action);
    void saveAppEvent(const QString &eventType, const QString &detail);
    QString lastAppEventType() const;

    // Consent: only a preference the user set to 1 shares anything.
    bool effectiveShareData() const;
    bool isGdprRegion() const;
    using LocaleSource = std::function<QLocale()>;
    void setSystemLocaleSource(LocaleSource source) { m_localeSource = std::move(source); }

    bool uploading() const { return m_uploading; }
    QString anonymousToken() const { return m_token; }
    QString anonymousId() const { return m_token.left(8); }
    int reportsUsedToday() const { return m_reportsUsedToday; }
    int dailyReportLimit() const { return m_dailyReportLimit; }
    bool includePlans() const;
    void setIncludePlans(bool on);
    bool generaliseData() const;
    void setGeneraliseData(bool on);

    Q_INVOKABLE void uploadNow();
    Q_INVOKABLE void resetUploadState();
    Q_INVOKABLE void requestDeletion();
    Q_INVOKABLE QString loadSetting(const QString &key, const QString &defaultValue = QString()) const;
    Q_INVOKABLE void saveSetting(const QString &key, const QString &value);

    // The blocking upload at quit: one request, at most kShutdownWaitMs.
    void uploadOnShutdown();

    // Events with the plan ids anonymised, without the internal members.
    QJsonArray hashEventUuids(const QJsonArray &events) const;
    // First 16 hex digits of SHA-256 over the plan's uuid followed by the token.
    static QString anonymousPlanId(const QString &planUuid, const QString &token);

    ActivityAnalyzer *activityAnalyzer() const { return m_analyzer; }
    // For tests: the machine id file and the time-out of the requests.
    void setMachineIdPath(const QString &path) { m_machineIdPath = path; }
    void setRequestTimeout(int ms) { m_requestTimeoutMs = ms; }

signals:
    void uploadingChanged();
    void consentedChanged();
    void reportsUsedTodayChanged();
    void dailyReportLimitChanged();
    void includePlansChanged();
    void generaliseDataChanged();
    void uploadSuccess(bool manual);
    void uploadError(const QString &message, bool manual);
    void deletionSuccess();
    void deletionError(const QString &message);
    void insightError(const QString &message);
    void coachContextSynced(const QString &context);
    void autoReportReady(const QString &headline);
    void manualReportReady(const QString &headline);
    void actionApplied(int actionIndex, const QString &summary);
    void actionError(int actionIndex, const QString &message);
    void applyActionRequested(int actionIndex, const QJsonObject &action);
    void latestServerReportFetched(const QString &headline, const QString &reportId, const QDate &reportDate);

private slots:
    void onScheduledUpload();
    void onAnonDataEnabledChanged();
    void onTokenReceived(const QString &token);
    void onTokenError(const QString &error);
    void onUploadFinished(QNetworkReply *reply);

private:
    // The tokenize request for the cloud user id. done gets the token, or an
    // empty token with the error text (empty too when the reply had no token).
    using TokenReply = std::function<void(const QString &token, const QString &error)>;
    void sendTokenizeRequest(const TokenReply &done);
    void requestAnonymousToken();
    void uploadNextChunk();
    void uploadBatch(const QString &token, const QJsonArray &rows);
    void sendDeletionRequest(const QString &token);
    void storeToken(const QString &token);
    // The timer-driven uploads run only with consent and clear the manual mark.
    void startTimedUpload();
    void endUpload();

    QJsonObject bodyHead() const;
    void addEvents(QJsonObject &body, const QJsonArray &planEvents, const QJsonArray &blockEvents,
                   const QJsonArray &appEvents) const;
    void addDevice(QJsonObject &body, const QString &deviceId) const;
    // The id of this computer for a chunk: from the machine id when it can be
    // read (with "oldDeviceId" when it changed), else the stored or a new random one.
    QString chunkDeviceId(QJsonObject &body);

    ControllerSettings *m_settings;
    QNetworkAccessManager *m_network;
    ActivityAnalyzer *m_analyzer;
    QTimer *m_uploadTimer;
    QTimer *m_firstUploadTimer;
    QTimer *m_consentUploadTimer;

    bool m_uploading = false;
    bool m_manualUpload = false;
    bool m_devMode = false;
    bool m_supportsActions = false;
    int m_dailyReportLimit = kDefaultDailyReportLimit;
    int m_reportsUsedToday = 0;
    QString m_token;
    QString m_cloudUserId;
    QJsonArray m_pendingRows;
    QJsonArray m_pendingPlanEvents;
    QJsonArray m_pendingBlockEvents;
    QJsonArray m_pendingAppEvents;
    int m_chunkOffset = 0;
    int m_requestTimeoutMs = kRequestTimeoutMs;
    QString m_serverUrl;
    QByteArray m_applicationId;
    QByteArray m_restKey;
    QString m_machineIdPath = QStringLiteral("/etc/machine-id");
    LocaleSource m_localeSource = [] { return QLocale::system(); };
};
