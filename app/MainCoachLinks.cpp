#include "app/MainCoachLinks.h"

#include "app/WindowControllerMain.h"
#include "coach/TokenizeService.h"
#include "platform/base/UtilsFunctions.h"
#include "cloud/ControllerParseServer.h"
#include "coach/AnonymousUploader.h"
#include "notify/ControllerNotifications.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QTimer>

Q_LOGGING_CATEGORY(lcCoachHooks, "zelmora.app.maincoachlinks")

int MainCoachLinks::planCount() const { return m_main.planCount(); }

Plan *MainCoachLinks::getPlan(int index) const { return m_main.getPlan(index); }

Plan *MainCoachLinks::findPlanByName(const QString &nameOrUuid) const { return m_main.findPlanByName(nameOrUuid); }

void MainCoachLinks::commitPlanChange(Plan *plan) { m_main.commitPlanChange(plan); }

void MainCoachLinks::savePlanEvent(const QString &eventType, Plan *plan, const QString &detail)
{
    m_main.savePlanEvent(eventType, plan, detail);
}

QObject *MainCoachLinks::planParent() { return &m_main; }

bool MainCoachLinks::hasCloudClient() const { return m_main.controllerParseServer() != nullptr; }

QVariantList MainCoachLinks::partners() const
{
    const ControllerParseServer *cloud = m_main.controllerParseServer();
    return cloud ? cloud->partners() : QVariantList();
}

// ---------------------------------------------------------------- the coach's hooks

namespace {
const QString kOpenCoach = QStringLiteral("openAICoach");
const QString kSound = QStringLiteral("notify.wav");

SettingsManager *settingsStore() { return SettingsManager::instance(); }

// The coach's dates come from the system clock.
QDate today() { return UtilsFunctions::instance()->systemLocal().date(); }

QDate storedDate(SettingsManager::SETTINGS_SAVE_TYPE type)
{
    return QDate::fromString(settingsStore()->load(type).toString(), Qt::ISODate);
}

void saveDate(SettingsManager::SETTINGS_SAVE_TYPE type, const QDate &date)
{
    settingsStore()->save(type, date.toString(Qt::ISODate));
}

void removePendingHeadline()
{
    settingsStore()->save(SettingsManager::AI_COACH_PENDING_HEADLINE, QVariant());
    settingsStore()->save(SettingsManager::AI_COACH_PENDING_HEADLINE_DATE, QVariant());
}

QString noticeText(const QString &headline)
{
    return headline.isEmpty() ? WindowControllerMain::tr("Your AI Coach report is ready. Click to view.") : headline;
}
} // namespace

MainCoachHooks::MainCoachHooks(WindowControllerMain &main, AnonymousUploader *coach)
    : QObject(&main),
      m_main(main),
      m_coach(coach)
{
}

void MainCoachHooks::connectCoach()
{
    if (!m_coach)
        return;
    connect(m_coach, &AnonymousUploader::autoReportReady, this, &MainCoachHooks::onAutoReportReady);
    connect(m_coach, &AnonymousUploader::manualReportReady, this, &MainCoachHooks::onManualReportReady);
    connect(m_coach, &AnonymousUploader::latestServerReportFetched, this, &MainCoachHooks::onLatestServerReportFetched);
    if (ControllerNotifications *notices = m_main.getControllerNotifications()) {
        connect(notices, &ControllerNotifications::notificationClicked, this, &MainCoachHooks::onNotificationClicked);
        connect(notices, &ControllerNotifications::notificationDismissed, this, &MainCoachHooks::onNotificationDismissed);
    }
    connect(m_main.controllerSettings(), &ControllerSettings::anonDataEnabledChanged, this,
            &MainCoachHooks::writeConsentToCloud);
    m_startupNotice = new QTimer(this);
    m_startupNotice->setObjectName(QStringLiteral("coachStartupNoticeTimer"));
    m_startupNotice->setSingleShot(true);
    m_startupNotice->setTimerType(Qt::CoarseTimer);
    connect(m_startupNotice, &QTimer::timeout, this, &MainCoachHooks::checkStartupNotice);
    m_startupNotice->start(kStartupNoticeDelayMs);
}

void MainCoachHooks::connectCloud()
{
    ControllerParseServer *cloud = m_main.controllerParseServer();
    if (!cloud)
        return;
    connect(cloud, &ControllerParseServer::userObjectIdChanged, this, &MainCoachHooks::onUserObjectIdChanged);
    connect(cloud, &ControllerParseServer::anonDataLoaded, this, &MainCoachHooks::onAnonDataLoaded);
    connect(cloud, &ControllerParseServer::aiCoachReportLimitLoaded, this, &MainCoachHooks::onReportLimitLoaded);
}

void MainCoachHooks::showNotice(const QString &message, int durationMs)
{
    if (ControllerNotifications *notices = m_main.getControllerNotifications())
        notices->notify(true, WindowControllerMain::tr("AI Coach Report"), message, kSound, durationMs, kOpenCoach);
}

void MainCoachHooks::onAutoReportReady(const QString &headline)
{
    const QString message = noticeText(headline);
    settingsStore()->save(SettingsManager::AI_COACH_PENDING_HEADLINE, message);
    saveDate(SettingsManager::AI_COACH_PENDING_HEADLINE_DATE, today());
    showNotice(message, kAutoNoticeMs);
}

void MainCoachHooks::onManualReportReady(const QString &headline)
{
    showNotice(noticeText(headline), kManualNoticeMs);
}

void MainCoachHooks::checkStartupNotice()
{
    const ControllerSettings *settings = m_main.controllerSettings();
    if (!m_coach || settings->anonDataEnabled() == 0 || settings->autoCoachFrequency() <= 0)
        return;
    const QDate lastRead = storedDate(SettingsManager::AI_COACH_LAST_READ_REPORT_DATE);
    const QString pending = settingsStore()->load(SettingsManager::AI_COACH_PENDING_HEADLINE).toString();
    if (pending.isEmpty()) {
        m_coach->fetchLatestServerReport();
        return;
    }
    const QString pendingText = settingsStore()->load(SettingsManager::AI_COACH_PENDING_HEADLINE_DATE).toString();
    const QDate pendingDate = QDate::fromString(pendingText, Qt::ISODate);
    if (pendingDate.isValid() && lastRead.isValid() && pendingDate <= lastRead) {
        removePendingHeadline();
        return;
    }
    if (!pendingDate.isValid() || pendingDate.daysTo(today()) <= kPendingDays) {
        showNotice(pending, kAutoNoticeMs);
        return;
    }
    qCInfo(lcCoachHooks).noquote() << "AI Coach: Clearing stale pending notification from" << pendingText;
    removePendingHeadline();
    m_coach->fetchLatestServerReport();
}

void MainCoachHooks::onLatestServerReportFetched(const QString &headline, const QString &, const QDate &reportDate)
{
    if (reportDate.isValid() && reportDate.daysTo(today()) > kServerReportDays) {
        qCInfo(lcCoachHooks).noquote() << "AI Coach: Server report too old to notify:" << reportDate.toString(Qt::ISODate);
        return;
    }
    const QDate lastRead = storedDate(SettingsManager::AI_COACH_LAST_READ_REPORT_DATE);
    if (lastRead.isValid() && reportDate.isValid() && lastRead >= reportDate) {
        qCInfo(lcCoachHooks) << "AI Coach: Server report already read, skipping notification";
        return;
    }
    settingsStore()->save(SettingsManager::AI_COACH_PENDING_HEADLINE, headline);
    saveDate(SettingsManager::AI_COACH_PENDING_HEADLINE_DATE, reportDate);
    showNotice(headline, kAutoNoticeMs);
    qCInfo(lcCoachHooks).noquote() << "AI Coach: Showing server-fetched report from" << reportDate.toString(Qt::ISODate);
}

bool MainCoachHooks::coachNoticeShown() const
{
    const ControllerNotifications *notices = m_main.getControllerNotifications();
    return notices && notices->notificationAction() == kOpenCoach;
}

void MainCoachHooks::onNotificationClicked()
{
    const ControllerNotifications *notices = m_main.getControllerNotifications();
    qCInfo(lcCoachHooks).noquote() << "AI Coach: Notification clicked, action:"
                                   << (notices ? notices->notificationAction() : QString());
    if (!coachNoticeShown())
        return;
    removePendingHeadline();
    saveDate(SettingsManager::AI_COACH_LAST_READ_REPORT_DATE, today());
    emit m_main.showAICoachWindow();
    // The root window opens the coach window where its screen offers one.
    QObject *root = m_main.mainWindow();
    if (root && root->metaObject()->indexOfMethod("openAICoachWindow()") >= 0)
        QMetaObject::invokeMethod(root, "openAICoachWindow");
    if (m_coach)
        m_coach->markReportRead();
}

void MainCoachHooks::onNotificationDismissed()
{
    if (!coachNoticeShown())
        return;
    const QDate pendingDate = storedDate(SettingsManager::AI_COACH_PENDING_HEADLINE_DATE);
    removePendingHeadline();
    saveDate(SettingsManager::AI_COACH_LAST_READ_REPORT_DATE, pendingDate.isValid() ? pendingDate : today());
    qCInfo(lcCoachHooks) << "AI Coach: Notification dismissed, suppressing until newer report";
}

bool MainCoachHooks::isGuestAccount() const
{
    // The client signs in to the shared guest account exactly when no login name is set.
    const QString name = m_main.controllerParseServer()->userName();
    return name.isEmpty() || name == QLatin1String(ControllerParseServer::kGuestUser);
}

void MainCoachHooks::onUserObjectIdChanged()
{
    const ControllerParseServer *cloud = m_main.controllerParseServer();
    m_main.controllerSettings()->setParseServerUserObjectId(cloud->userObjectId());
    if (!m_coach)
        return;
    if (!isGuestAccount()) {
        m_coach->setCloudUserId(cloud->userObjectId());
        return;
    }
    // Reports and uploads made under the shared guest account's token belong to no one here.
    const QString prefix = TokenizeService::guestTokenPrefix();
    if (!prefix.isEmpty() && m_coach->anonymousToken().left(8) == prefix) {
        m_coach->deleteAllReports();
        m_coach->resetUploadState();
    }
}

void MainCoachHooks::writeConsentToCloud()
{
    if (isGuestAccount())
        return;
    const bool consent = m_main.controllerSettings()->anonDataEnabled() == 1;
    ControllerParseServer *cloud = m_main.controllerParseServer();
    cloud->updateUserField(QStringLiteral("anonDataOptIn"), consent);
    cloud->updateUserField(QStringLiteral("anonDataEnabled"), consent);
}

void MainCoachHooks::onAnonDataLoaded(bool optedIn, bool enabled)
{
    qCInfo(lcCoachHooks).noquote() << "Anonymous data from cloud: optedIn=" << (optedIn ? "true" : "false")
                                   << "enabled=" << (enabled ? "true" : "false");
    if (!m_coach || !optedIn || !enabled || isGuestAccount())
        return;
    // The account can switch the local consent on, never off.
    ControllerSettings *settings = m_main.controllerSettings();
    if (settings->anonDataEnabled() != 1)
        settings->setAnonDataEnabled(1);
    if (m_main.showAnonymousConsent())
        m_main.setShowAnonymousConsent(false);
}

void MainCoachHooks::onReportLimitLoaded(int limit)
{
    qCInfo(lcCoachHooks) << "AI Coach report limit from cloud:" << limit;
    if (m_coach)
        m_coach->setDailyReportLimit(limit);
}
