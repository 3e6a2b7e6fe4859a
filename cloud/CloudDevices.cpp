// Enterprise accounts' working hours and tracking targets, and this
// computer's Device record with the account's device list.
#include "cloud/CloudDevices.h"

#include "platform/base/UtilsFunctions.h"

#include <QHostInfo>

namespace {
QUrlQuery deviceWhereQuery(const QJsonObject &where, const QString &limit = QString())
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("where"), QString::fromUtf8(QUrl::toPercentEncoding(ControllerParseServer::compactText(where))));
    if (!limit.isEmpty())
        query.addQueryItem(QStringLiteral("limit"), limit);
    return query;
}

// Day flags by subtraction, largest first: index 1 Monday to 7 Sunday.
QList<bool> workingDays(int mask)
{
    QList<bool> day(8, false);
    const struct { int weekday; int bit; } steps[] = {{6, 64}, {5, 32}, {4, 16}, {3, 8}, {2, 4}, {1, 2}};
    for (const auto &step : steps) {
        if (mask > step.bit - 1) {
            day[step.weekday] = true;
            mask -= step.bit;
        }
    }
    day[7] = mask > 0;
    return day;
}
using Server = ControllerParseServer;
} // namespace

bool CloudDevices::isWorkingTime() const
{
    const int mask = m_server.workingDaysOfWeek();
    if (mask == 0) {
        qCInfo(lcCloud) << "Working days is 0 (Uninitialized), defaulting to isWorkingTime = true";
        return true;
    }
    const QDateTime now = UtilsFunctions::instance()->getCurrentDateTimeLocal();
    const int day = now.date().dayOfWeek();
    const int minute = now.time().hour() * 60 + now.time().minute();
    qCInfo(lcCloud) << "working now day" << day << mask;
    qCInfo(lcCloud) << "working now mins" << minute << m_server.workingStartTime() << m_server.workingEndTime();
    if (day < 1 || day > 7 || !workingDays(mask).at(day)) {
        qCInfo(lcCloud) << "not working day";
        qCInfo(lcCloud) << "not working";
        return false;
    }
    qCInfo(lcCloud) << "working day";
    if (m_server.workingStartTime() <= minute && minute < m_server.workingEndTime()) {
        qCInfo(lcCloud) << "working time" << mask << m_server.workingStartTime() << m_server.workingEndTime() << now.time();
        return true;
    }
    qCInfo(lcCloud) << "not working time" << mask << m_server.workingStartTime() << m_server.workingEndTime() << now.time();
    qCInfo(lcCloud) << "not working";
    return false;
}

bool CloudDevices::isUserTracked(const QString &appName, const QString &website) const
{
    if (!m_server.corporateTargets())
        return true;
    if (!website.isEmpty()) {
        for (const Server::Target &target : m_targets) {
            if (target.url.isEmpty() || !website.contains(target.url, Qt::CaseInsensitive))
                continue;
            qCInfo(lcCloud) << "URL match found for" << target.name << target.url << "Corporate:"
                            << (target.corporate ? "true" : "false");
            return target.corporate;
        }
        qCInfo(lcCloud) << "No matching URL for" << website;
        return false;
    }
    if (appName.isEmpty())
        return false;
    for (const Server::Target &target : m_targets) {
        if (target.appName.isEmpty() || !appName.startsWith(target.appName, Qt::CaseInsensitive))
            continue;
        qCInfo(lcCloud) << "App name match found for" << target.name << target.appName << "Corporate:"
                        << (target.corporate ? "true" : "false");
        return target.corporate;
    }
    return false;
}

bool CloudDevices::createLegacyDevice(const CloudDeviceInfo &device, bool readFirst)
{
    // Every guest shares one account: this computer's name and machine id stay off it.
    if (m_server.loggedIn() != Server::LoggedIn) {
        qCInfo(lcCloud) << "Device registration skipped: no user is signed in (guest session)";
        return false;
    }
    const QJsonObject user = Server::userPointer(m_server.userObjectId());
    if (readFirst) {
        const bool sent = m_server.sendQueryRequest(
            Server::ReadDevice, deviceWhereQuery({{QStringLiteral("uniqueId"), device.uniqueId}, {QStringLiteral("user"), user}}));
        if (sent)
            m_deviceInfo = device;
        return sent;
    }
    QJsonObject body;
    body.insert(QStringLiteral("os"), device.os);
    body.insert(QStringLiteral("os_version"), device.os_version);
    body.insert(QStringLiteral("uniqueId"), device.uniqueId);
    body.insert(QStringLiteral("make"), device.make);
    body.insert(QStringLiteral("model"), device.model);
    body.insert(QStringLiteral("name"), device.name);
    body.insert(QStringLiteral("user"), user);
    return m_server.sendPayloadRequest(Server::CreateDevice, body);
}

void CloudDevices::requestAllUserDevices()
{
    if (m_server.loggedIn() != Server::LoggedIn || m_server.userObjectId().isEmpty())
        return;
    const QJsonObject where{{QStringLiteral("user"), Server::userPointer(m_server.userObjectId())},
                            {QStringLiteral("hwid"), QJsonObject{{QStringLiteral("$exists"), true}}}};
    m_server.sendQueryRequest(Server::ReadAllUserDevices, deviceWhereQuery(where));
}

bool CloudDevices::requestOrganization()
{
    qCInfo(lcCloud) << "Request Organization";
    return m_server.sendQueryRequest(Server::ReadOrganization,
                                     deviceWhereQuery({{QStringLiteral("objectId"), m_organizationId}}));
}

bool CloudDevices::requestTargets()
{
    qCInfo(lcCloud) << "Request Targets";
    return m_server.sendQueryRequest(
        Server::ReadTargets,
        deviceWhereQuery({{QStringLiteral("organization"), Server::organizationPointer(m_organizationId)}}, QStringLiteral("1000")));
}

bool CloudDevices::requestDevicesForPlan(const QString &planObjectId)
{
    if (planObjectId.isEmpty()) {
        qCWarning(lcCloud) << "No plans to check";
        return false;
    }
    qCInfo(lcCloud) << "Request devices for plan:" << planObjectId;
    const QJsonObject related{{QStringLiteral("object"), Server::planPointer(planObjectId)},
                              {QStringLiteral("key"), QStringLiteral("knownDevices")}};
    return m_server.sendQueryRequest(Server::ReadDevicesForPlan, deviceWhereQuery({{QStringLiteral("$relatedTo"), related}}));
}

bool CloudDevices::processDeviceReply(const Server::Request &request, const QJsonObject &body)
{
    switch (request.type) {
    case Server::CreateDevice:
        return deviceCreated(body);
    case Server::ReadDevice:
        return deviceRead(body);
    case Server::ReadAllUserDevices:
        userDevicesRead(body);
        return true;
    case Server::ReadOrganization:
        organizationRead(body);
        return true;
    case Server::ReadTargets:
        targetsRead(body);
        return true;
    default:
        return false;
    }
}

bool CloudDevices::takeDeviceObjectId(const QJsonObject &record)
{
    const QJsonValue id = record.value(QStringLiteral("objectId"));
    if (!id.isString()) {
        qCWarning(lcCloud) << "Cannot find objectId field";
        return false;
    }
    m_deviceObjectId = id.toString();
    emit m_server.deviceObjectIdChanged();
    return true;
}

bool CloudDevices::deviceCreated(const QJsonObject &body)
{
    qCDebug(lcCloud).noquote() << "Create device" << ControllerParseServer::compactText(body);
    if (!takeDeviceObjectId(body))
        return false;
    requestAllUserDevices();
    emit m_server.requestSuccess(Server::CreateDevice);
    return true;
}

bool CloudDevices::deviceRead(const QJsonObject &body)
{
    qCDebug(lcCloud).noquote() << "Read device" << ControllerParseServer::compactText(body);
    const QJsonValue results = body.value(QStringLiteral("results"));
    if (!results.isArray()) {
        qCWarning(lcCloud) << "Cannot find results field";
        return false;
    }
    const QJsonArray list = results.toArray();
    if (list.isEmpty()) {
        qCInfo(lcCloud) << "Results array is empty, creating device";
        m_server.createLegacyDevice(m_deviceInfo, false);
        return true;
    }
    if (list.size() > 1)
        qCWarning(lcCloud).noquote() << "Multiple devices read" << list.size() << ", using the first device";
    const QJsonObject record = list.first().toObject();
    if (!takeDeviceObjectId(record))
        return false;

    QJsonObject update;
    const QString storedName = record.value(QStringLiteral("name")).toString();
    if (storedName != m_deviceInfo.name) {
        qCInfo(lcCloud) << "Device renamed:" << storedName << "->" << m_deviceInfo.name;
        update.insert(QStringLiteral("name"), m_deviceInfo.name);
        emit m_server.deviceRenamed(storedName, m_deviceInfo.name);
    }
    if (record.value(QStringLiteral("os")).toString() != m_deviceInfo.os)
        update.insert(QStringLiteral("os"), m_deviceInfo.os);
    if (record.value(QStringLiteral("os_version")).toString() != m_deviceInfo.os_version)
        update.insert(QStringLiteral("os_version"), m_deviceInfo.os_version);
    if (!update.isEmpty())
        m_server.sendPayloadRequest(Server::UpdateDevice, update);
    requestAllUserDevices();
    emit m_server.requestSuccess(Server::ReadDevice);
    return true;
}

void CloudDevices::userDevicesRead(const QJsonObject &body)
{
    qCInfo(lcCloud) << "Received all user devices";
    const QJsonArray results = body.value(QStringLiteral("results")).toArray();
    const QString host = QHostInfo::localHostName();
    QVariantList devices;
    QVariantMap current;
    for (const QJsonValue &value : results) {
        const QJsonObject record = value.toObject();
        const QString name = record.value(QStringLiteral("name")).toString();
        const QString id = record.value(QStringLiteral("objectId")).toString();
        qCInfo(lcCloud) << "Device:" << name << "objectId:" << id;
        QVariantMap entry{{QStringLiteral("objectId"), id},
                          {QStringLiteral("name"), name},
                          {QStringLiteral("os"), record.value(QStringLiteral("os")).toString()},
                          {QStringLiteral("lastSeen"), record.value(QStringLiteral("updatedAt")).toString()}};
        if (name.compare(host, Qt::CaseInsensitive) == 0) {
            entry.insert(QStringLiteral("isCurrent"), true);
            current = entry;
        } else {
            devices.append(entry);
        }
    }
    if (!current.isEmpty())
        devices.prepend(current);
    m_userDevices = devices;
    emit m_server.userDevicesChanged();
}

void CloudDevices::organizationRead(const QJsonObject &body)
{
    const QJsonObject first = body.value(QStringLiteral("results")).toArray().first().toObject();
    m_server.setDeepUrl(first.value(QStringLiteral("deepUrl")).toBool());
    m_server.setCorporateTargets(first.value(QStringLiteral("corporateTargets")).toBool());
    qCInfo(lcCloud) << "Deep URL" << m_server.deepUrl();
    qCInfo(lcCloud) << "Corporate Targets" << m_server.corporateTargets();
    m_server.setLoggedIn(Server::LoggedIn);
    m_server.requestPlanData();
    requestTargets();
    emit m_server.requestSuccess(Server::ReadOrganization);
}

void CloudDevices::targetsRead(const QJsonObject &body)
{
    const QJsonArray results = body.value(QStringLiteral("results")).toArray();
    if (results.isEmpty()) {
        qCInfo(lcCloud) << "Targets results array is empty";
        return;
    }
    for (const QJsonValue &value : results) {
        const QJsonObject record = value.toObject();
        m_targets.append({record.value(QStringLiteral("name")).toString(),
                          record.value(QStringLiteral("app_name")).toString(),
                          record.value(QStringLiteral("url")).toString(),
                          record.value(QStringLiteral("corporate")).toBool()});
    }
    qCInfo(lcCloud) << "Found" << results.size() << "Targets";
}
