#pragma once

#include "stats/EventRecorder.h"

#include <QByteArray>
#include <QDate>
#include <QSet>
#include <QJsonArray>
#include <QJsonObject>
#include <QHash>
#include <QList>
#include <QPair>
#include <QLocale>
#include <QVariantMap>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcCoach)

class ActivityAnalyzer;
class CoachAutoReports;
class CoachInsights;
class CoachReports;
class CoachSync;
class CoachPlanHost;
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
    // The report sync works on the reports and the connection.
    friend class CoachAutoReports;
    friend class CoachReports;
    friend class CoachInsights;
    friend class CoachSync;
    Q_PROPERTY(bool uploading READ uploading NOTIFY uploadingChanged)
    Q_PROPERTY(bool consented READ effectiveShareData NOTIFY consentedChanged)
    Q_PROPERTY(bool gdprRegion READ isGdprRegion CONSTANT)
    Q_PROPERTY(QString anonymousId READ anonymousId NOTIFY uploadingChanged)
    Q_PROPERTY(int reportsUsedToday READ reportsUsedToday NOTIFY reportsUsedTodayChanged)
    Q_PROPERTY(int dailyReportLimit READ dailyReportLimit NOTIFY dailyReportLimitChanged)
    Q_PROPERTY(bool includePlans READ includePlans WRITE setIncludePlans NOTIFY includePlansChanged)
    Q_PROPERTY(bool generaliseData READ generaliseData WRITE setGeneraliseData NOTIFY generaliseDataChanged)
    Q_PROPERTY(bool devMode READ devMode CONSTANT)
    Q_PROPERTY(bool insightLoading READ insightLoading NOTIFY insightLoadingChanged)
    Q_PROPERTY(QString insightStatus READ insightStatus NOTIFY insightStatusChanged)
    Q_PROPERTY(QString insightText READ insightText NOTIFY insightTextChanged)
    Q_PROPERTY(QString insightHtml READ insightHtml NOTIFY insightTextChanged)
    Q_PROPERTY(QString insightMeta READ insightMeta NOTIFY insightTextChanged)
    Q_PROPERTY(QString insightContext READ insightContext NOTIFY insightTextChanged)
    Q_PROPERTY(QString trendText READ trendText NOTIFY insightTextChanged)
    Q_PROPERTY(QString insightVersion READ insightVersion NOTIFY insightTextChanged)
    Q_PROPERTY(int reportCount READ reportCount NOTIFY reportCountChanged)
    Q_PROPERTY(int currentReportIndex READ currentReportIndex NOTIFY insightTextChanged)
    Q_PROPERTY(QString currentReportId READ currentReportId NOTIFY insightTextChanged)
    Q_PROPERTY(QString currentFeedback READ currentFeedback NOTIFY insightTextChanged)
    Q_PROPERTY(QJsonArray currentActions READ currentActions NOTIFY insightTextChanged)

public:
    static constexpr int kChunkSize = 2000;
    static constexpr int kUploadIntervalMs = 14400000;
    static constexpr int kFirstUploadDelayMs = 30000;
    static constexpr int kConsentUploadDelayMs = 1000;
    static constexpr int kRequestTimeoutMs = 30000;
    static constexpr int kShutdownWaitMs = 3000;
    static constexpr int kDefaultDailyReportLimit = 3;
    static constexpr int kPollIntervalMs = 5000;
    static constexpr int kMaxPolls = 36;
    static constexpr int kStartTimeoutMs = 30000;
    static constexpr int kPollTimeoutMs = 15000;
    static constexpr int kAutoReportIntervalMs = 60000;
    static constexpr int kDevAutoReportIntervalMs = 10000;
    static constexpr int kContextUploadDelayMs = 2000;
    static constexpr int kContextSyncDelayMs = 5000;
    static constexpr int kActionsSyncDelayMs = 60000;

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
    // A request to a backend class with its keys; where (when given) goes as
    // compact JSON text, never pasted into the query.
    using QueryItems = QList<QPair<QString, QString>>;
    QNetworkRequest makeClassRequest(const QString &path, const QJsonObject &where = QJsonObject(),
                                     const QueryItems &items = QueryItems()) const;
    // The plans the context describes and the suggested changes edit; none
    // (the default) means no plan context and no plan names in the reports.
    void setPlanHost(CoachPlanHost *host) { m_planHost = host; }
    CoachPlanHost *planHost() const { return m_planHost; }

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

    // Report requests and polling (coach/CoachInsights.h); without consent a
    // request is refused with this text.
    static QString noConsentText();
    Q_INVOKABLE void requestInsights(const QString &startDate = QString(), const QString &endDate = QString(),
                                     const QString &userContext = QString());
    // automatic: the request of an automatic run, kept apart from a request
    // of the screens (its own polling, its own end).
    void sendInsightRequest(const QString &token, const QString &startDate, const QString &endDate,
                            const QString &userContext, bool automatic = false);
    void setDailyReportLimit(int limit);
    void backfillReportIds();
    bool insightLoading() const { return m_insightLoading; }
    QString insightStatus() const { return m_insightStatus; }
    QString pendingReportId() const { return m_manualRun.polling() ? m_manualRun.reportId : m_autoRun.reportId; }
    // For tests: the polling period (5000 ms).
    void setPollInterval(int ms);

    // Automatic reports: the check of the automatic-report timer, and the
    // newest complete report on the server, asked for at start.
    void maybeAutoGenerateReport();
    void fetchLatestServerReport();
    QDate lastAutoReportDate() const;
    bool autoRunBusy() const;

    // The plans described to the service for a request from startDate on.
    QJsonArray buildPlanContext(const QString &startDate, const QString &endDate) const;

    // The report store and the current report (coach/CoachReports.h).
    void loadReports();
    void saveReports();
    QString reportsFilePath() const;
    void showReport(int index);
    Q_INVOKABLE void previousReport();
    Q_INVOKABLE void nextReport();
    Q_INVOKABLE void deleteCurrentReport();
    void deleteAllReports();
    Q_INVOKABLE void exportToPdf();
    QJsonArray reports() const { return m_reports; }
    QString insightText() const;
    QString insightHtml() const;
    QString insightMeta() const { return m_meta; }
    QString insightContext() const { return m_context; }
    QString trendText() const { return m_trend; }
    QString insightVersion() const { return m_version; }
    int reportCount() const { return int(m_reports.size()); }
    int currentReportIndex() const { return m_currentIndex; }
    QString currentReportId() const;
    QString currentFeedback() const;
    QJsonArray currentActions() const;
    // The export's proposed file in folder, and the export itself to a chosen path.
    QString proposedPdfPath(const QString &folder) const;
    bool writePdf(const QString &path) const;
    // For tests: the save dialog and the opening of the written file.
    using SaveFileChooser = std::function<QString(const QString &proposedPath)>;
    using FileOpener = std::function<void(const QString &path)>;
    void setSaveFileChooser(SaveFileChooser chooser) { m_chooseFile = std::move(chooser); }
    void setFileOpener(FileOpener opener) { m_openFile = std::move(opener); }

    // The report's feedback, read mark and applied actions on the cloud, and
    // the coach context shared by every device of the anonymous identity.
    Q_INVOKABLE void submitFeedback(const QString &rating, const QString &comment = QString());
    void sendFeedback(const QString &reportId, const QString &rating, const QString &comment);
    Q_INVOKABLE void markReportRead(const QString &reportId = QString());
    void sendAppliedActions(const QString &reportId, const QJsonArray &appliedActions);
    void syncAllAppliedActions();
    void syncContextFromServer();
    void uploadContextToServer(const QString &context);

    // Suggested plan changes. answer: the typed challenge of a protected
    // plan, needed only when the change would weaken it.
    Q_INVOKABLE void applyAction(int actionIndex, const QString &answer = QString());
    Q_INVOKABLE bool isActionApplied(int actionIndex) const { return m_applied.contains(actionIndex); }
    Q_INVOKABLE QString getActionPreview(int actionIndex) const;
    // What the screens must ask before applying: {"type": protection word or
    // empty when nothing is asked, "challenge": the text to type for Random}.
    Q_INVOKABLE QVariantMap getActionChallenge(int actionIndex);
    Q_INVOKABLE void testCreateAction();
    void markActionApplied(int actionIndex);
    // The random text last issued for an action's challenge.
    QString issuedChallenge(int actionIndex) const { return m_challenges.value(actionIndex); }
    // While applyActionRequested runs: whether the user met the challenge of
    // the action's plan (a weakening change needs it).
    bool challengeMet(int actionIndex) const { return actionIndex >= 0 && actionIndex == m_challengeMetIndex; }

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
    void insightLoadingChanged();
    void insightStatusChanged();
    void insightTextChanged();
    void reportCountChanged();

private slots:
    void onScheduledUpload();
    void onAnonDataEnabledChanged();
    void onTokenReceived(const QString &token);
    void onTokenError(const QString &error);
    void onUploadFinished(QNetworkReply *reply);
    void pollInsightResult();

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
    // The timer-driven uploads run only with consent and are not manual.
    void startTimedUpload();
    // manual: started by uploadNow, whose outcome the screens show.
    void startUpload(bool manual);
    void endUpload();
    // The report request that waited for the pre-upload, after it ended.
    void resumeWaitingRequest(bool uploadSucceeded);

    // One report request on its way: the report the service queued, its
    // polls and consecutive poll failures, and what the record keeps of it.
    struct InsightRun
    {
        QString reportId;
        int polls = 0;
        int failures = 0;
        QString context;
        QString trend;
        bool polling() const { return !reportId.isEmpty(); }
    };
    InsightRun &runOf(bool automatic) { return automatic ? m_autoRun : m_manualRun; }

    void endInsight(const QString &error = QString());
    // Both automatic run flags cleared and today saved as the last automatic
    // report date: a run that failed counts as the run of its period.
    void endAutoRun(bool failed);
    // The newest complete reports of this identity on the server, newest first.
    QNetworkReply *queryCompleteReports(const QString &keys, int limit);
    // Posts a cloud function's body as indented JSON with a transfer time-out.
    QNetworkReply *postFunction(const QString &name, const QJsonObject &body, int timeoutMs);
    // Marks synced the records whose applied actions are still the ones sent.
    void markActionsSynced(const QHash<QString, QJsonArray> &sent);
    // The context object of the identity: found gets the reply's first result
    // (empty when there is none); nothing is called on a network error.
    void queryContext(bool onlyContext, const std::function<void(const QJsonObject &)> &found);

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
    QTimer *m_contextUploadTimer;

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

    CoachPlanHost *m_planHost = nullptr;
    QTimer *m_pollTimer;
    bool m_insightLoading = false;
    QString m_insightStatus;
    struct WaitingRequest
    {
        bool waiting = false;
        QString startDate;
        QString endDate;
        QString userContext;
    } m_waiting;
    InsightRun m_manualRun;
    InsightRun m_autoRun;
    QTimer *m_autoReportTimer;

    QJsonArray m_reports;
    int m_currentIndex = -1;
    QString m_text;
    QString m_meta;
    QString m_context;
    QString m_trend;
    QString m_version;
    QSet<int> m_applied;
    QHash<int, QString> m_challenges;
    int m_challengeMetIndex = -1;
    SaveFileChooser m_chooseFile;
    FileOpener m_openFile;
    std::unique_ptr<CoachSync> m_sync;
    std::unique_ptr<CoachAutoReports> m_autoReports;
    std::unique_ptr<CoachReports> m_reportStore;
    std::unique_ptr<CoachInsights> m_insights;
};
