#pragma once

#include <QByteArray>
#include <QDate>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcStopCodes)

// The offline way out of protected plans: today's one-time emergency stop
// codes, the record of the codes used on this computer, and the Stop Request
// Code the user quotes to support. The main controller owns it and keeps the
// names; what a code does (stop every plan, record the event) it supplies.
class EmergencyStopCodes : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<void(const QString &reason)> stopPlans;
        std::function<void(const QString &eventName)> recordEvent;
        // Test accounts may not use stop codes.
        std::function<bool()> queltPC;
    };

    explicit EmergencyStopCodes(Hooks hooks, QObject *parent = nullptr);

    // 0 accepted (every plan stopped), 1 already used (or refused), -1 not one of today's codes
    // (always, when this installation has no stop codes).
    int emergencyStopPlans(const QString &code);
    // Said where a stop code is asked for when the build was given no stop-code seed; empty when it was.
    static QString setUpNotice();
    static QString notSetUpText();
    // The used codes from the settings; they replace the map whole.
    void loadEmergencyCodes();
    void saveEmergencyCodes();
    // Code (upper case) to the UTC moment it was used.
    QVariantMap usedEmergencyCodes() const { return m_usedEmergencyCodes; }
    // Whether support may be asked for a stop on this computer: a setting
    // (false when absent) that the main controller reads once at start.
    void loadSupportStopRequestsDisabled();
    bool supportStopRequestsDisabled() const { return m_supportStopRequestsDisabled; }

    // Six hex digits of the machine (also the cloud's hardware id) and two of the day.
    static QString generateEmergencyRequestId();
    static QString requestIdFor(const QByteArray &machineId, const QDate &date);
    static QString hardwareId();
    static QString hardwareIdFor(const QByteArray &machineId);

private:
    Hooks m_hooks;
    QVariantMap m_usedEmergencyCodes;
    bool m_supportStopRequestsDisabled = false;
};
