#pragma once

#include "NtpClient.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSettings>

#include <functional>

// The trusted clock check: plans run on the internal clock, which follows
// the system clock forward, accepts small differences, and asks an NTP
// server when the two drift apart, so that setting the computer's clock back
// or changing its time zone does not shift a schedule. The main controller
// owns one and forwards its members of the same names.
class TrustedClock : public QObject
{
    Q_OBJECT

public:
    static constexpr int systemSyncLimitSecs = 180;
    static constexpr int ntpSkipSecs = 299;
    static constexpr quint16 ntpPort = 123;

    explicit TrustedClock(QObject *parent = nullptr);
    ~TrustedClock() override;

    // Inputs owned by others: the settings' internalClock (default true)
    // and the number of enabled plans (default 0).
    void setInternalClockSetting(std::function<bool()> setting);
    void setPlansEnabledCount(std::function<int()> count);
    // The sync INI file of the settings folder, which holds the clock keys;
    // without one nothing is stored or removed.
    void setSyncSettings(QSettings *settings);
    // The NTP server; the port stays 123 outside tests.
    void setNtpServer(const QString &host, quint16 port = ntpPort);
    QString ntpHost() const { return m_ntpHost; }

    Q_INVOKABLE void clockTimerCheck();
    int timeZoneChangeDetected();
    Q_INVOKABLE bool getNtpTime();
    // Start-up: believe the stored clock first (only while internalClock is on).
    void loadStoredClock();

    NtpClient &ntpClient() { return m_ntpClient; }
    QDateTime lastNtpSync() const { return m_lastNtpSync; }
    bool daylightShiftApplied() const { return m_daylightShiftApplied; }

public slots:
    void onNtpReplyReceived(const QHostAddress &address, quint16 port, const NtpReply &reply);

private:
    NtpClient m_ntpClient;
    QDateTime m_lastNtpSync;
    bool m_daylightShiftApplied = false;
    std::function<bool()> m_internalClockSetting;
    std::function<int()> m_plansEnabledCount;
    QPointer<QSettings> m_syncSettings;
    QString m_ntpHost;
    quint16 m_ntpPortNumber = ntpPort;
};
