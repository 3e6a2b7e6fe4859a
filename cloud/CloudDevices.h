#pragma once

#include "cloud/ControllerParseServer.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

// The cloud client's devices and enterprise tracking: this computer's Device
// record and the account's device list, the organisation's tracking targets
// and its working hours. The client owns it, sends its requests and hands it
// their replies; the client's device members forward here.
class CloudDevices
{
public:
    explicit CloudDevices(ControllerParseServer &server) : m_server(server) {}

    bool isWorkingTime() const;
    bool isUserTracked(const QString &appName, const QString &website) const;
    bool createLegacyDevice(const CloudDeviceInfo &device, bool readFirst);
    void requestAllUserDevices();
    bool requestOrganization();
    bool requestTargets();
    bool requestDevicesForPlan(const QString &planObjectId);
    QList<ControllerParseServer::Target> targets() const { return m_targets; }

    QString deviceObjectId() const { return m_deviceObjectId; }
    // Set from the stored login; the client announces it where it must.
    void setDeviceObjectId(const QString &id) { m_deviceObjectId = id; }
    QVariantList userDevices() const { return m_userDevices; }

    // A reply to one of the device, organisation or target requests; false
    // when it failed.
    bool processDeviceReply(const ControllerParseServer::Request &request, const QJsonObject &body);

private:
    // The object id of this computer's record; false when the reply has none.
    bool takeDeviceObjectId(const QJsonObject &record);
    bool deviceCreated(const QJsonObject &body);
    bool deviceRead(const QJsonObject &body);
    void userDevicesRead(const QJsonObject &body);
    void organizationRead(const QJsonObject &body);
    void targetsRead(const QJsonObject &body);

    ControllerParseServer &m_server;
    QString m_deviceObjectId;
    QVariantList m_userDevices;
    CloudDeviceInfo m_deviceInfo;
    QList<ControllerParseServer::Target> m_targets;
    // Never set: the organisation request asks for no object.
    QString m_organizationId;
};
