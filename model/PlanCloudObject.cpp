#include "model/PlanCloudObject.h"

#include "model/Plan.h"
#include "model/PlanStrings.h"
#include "platform/base/UtilsFunctions.h"

#include <QJsonArray>

Q_LOGGING_CATEGORY(lcPlanCloudObject, "zelmora.model.plancloudobject")

namespace {

const QString kCloudDateFormat = QStringLiteral("yyyy.MM.dd");

// The cloud's name of each protection, in the order they are written and read.
struct ProtectionKey
{
    const char *key;
    PlanProtectionHandler *(Plan::*handler)() const;
};
const ProtectionKey kProtections[] = {
    {"protectionActive", &Plan::protectionActive},       {"protectionInactive", &Plan::protectionStandby},
    {"protectionPause", &Plan::protectionPause},         {"protectionAllowlist", &Plan::protectionAllowlist},
    {"protectionSkipBreak", &Plan::protectionSkipBreak}, {"protectionDisabled", &Plan::protectionDisabled},
};

QString isoText(const QDateTime &value)
{
    return value.toString(Qt::ISODate);
}

QDateTime isoValue(const QJsonObject &object, const QString &key)
{
    return QDateTime::fromString(object.value(key).toString(), Qt::ISODate);
}

int intValue(const QJsonObject &object, const QString &key)
{
    return object.value(key).toInt(0);
}

// The notification flags, each only when its key is there.
void readNotifyFlags(Plan &plan, const QJsonObject &object)
{
    const struct {
        const char *key;
        void (Plan::*set)(bool);
    } flags[] = {
        {"notifyStatus", &Plan::setNotifyStatus},   {"notifyUsage", &Plan::setNotifyUsage},
        {"notifyStarting", &Plan::setNotifyStarting}, {"notifyEnding", &Plan::setNotifyEnding},
        {"notifyIntervals", &Plan::setNotifyIntervals},
    };
    for (const auto &flag : flags) {
        const QString key = QString::fromLatin1(flag.key);
        if (object.contains(key))
            (plan.*flag.set)(object.value(key).toBool());
    }
}

// Block actions, blocking type and punisher settings; a screen break always blocks the computer.
void readBlocking(Plan &plan, const QJsonObject &object)
{
    plan.setShowTimer(object.value(QStringLiteral("showTimer")).toBool(false));
    plan.setWebsiteBlockAction(WebsiteBlockActionEnum::Type(intValue(object, QStringLiteral("websiteBlockAction"))));
    plan.setAppBlockAction(ApplicationBlockActionEnum::Type(intValue(object, QStringLiteral("appBlockAction"))));
    plan.setBlockingType(BlockingTypeEnum::Type(intValue(object, QStringLiteral("blockingType"))));
    if (plan.rule()->type() == RuleTypeEnum::ScreenBreak)
        plan.setBlockingType(BlockingTypeEnum::BlockComputer);
    plan.setWebPunisherEnabled(object.value(QStringLiteral("webPunisherEnabled")).toBool(false));
    plan.setAppPunisherEnabled(object.value(QStringLiteral("appPunisherEnabled")).toBool(false));
    plan.setPunisherMaxBlocks(intValue(object, QStringLiteral("punisherMaxBlocks")));
    plan.setPunisherRecentBlocks(intValue(object, QStringLiteral("punisherRecentBlocks")));
    plan.setPunisherTimeout(intValue(object, QStringLiteral("punisherTimeout")));
    plan.setPunisherDuration(intValue(object, QStringLiteral("punisherDuration")));
    const QJsonValue idle = object.value(QStringLiteral("idleTimeout"));
    plan.setIdleTimeout(idle.isUndefined() ? true : idle.toBool());
}

QVariantMap readSyncDevices(const QJsonValue &value)
{
    QVariantMap devices;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            devices.insert(PlanCloudObject::localDeviceKey(it.key()), it.value().toVariant());
    } else if (value.isArray()) {
        for (const QJsonValue &entry : value.toArray())
            devices.insert(entry.toString(), true);
    }
    return devices;
}

} // namespace

QString PlanCloudObject::cloudDeviceKey(const QString &key)
{
    QString text = key;
    text.replace(QLatin1Char('.'), QStringLiteral("_dot_"));
    text.replace(QLatin1Char('$'), QStringLiteral("_dlr_"));
    return text;
}

QString PlanCloudObject::localDeviceKey(const QString &key)
{
    QString text = key;
    text.replace(QStringLiteral("_dot_"), QStringLiteral("."));
    text.replace(QStringLiteral("_dlr_"), QStringLiteral("$"));
    return text;
}

namespace {

// The fields a Plan object and a Template object share, in the order of a
// Plan object: identity, protections, pause settings, targets, rule and
// schedule; then the plan's settings.
QJsonObject sharedHead(const Plan &plan, const QJsonObject &user)
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), plan.name());
    object.insert(QStringLiteral("description"), plan.description());
    object.insert(QStringLiteral("user"), user);
    object.insert(QStringLiteral("planId"), plan.uuid());
    for (const ProtectionKey &entry : kProtections)
        (plan.*entry.handler)()->saveParseServer(QString::fromLatin1(entry.key), object);
    object.insert(QStringLiteral("pauseCount"), plan.rule()->pauseCount());
    object.insert(QStringLiteral("pauseLength"), plan.rule()->pauseLength());
    plan.applicationsHandler()->saveDataParseServer(QStringLiteral("applicationsHandler"), object);
    plan.websitesHandler()->saveDataParseServer(QStringLiteral("websitesHandler"), object);
    plan.rule()->saveDataParseServer(object);
    plan.schedule()->saveDataParseServer(object);
    object.insert(QStringLiteral("startedDateTime"), isoText(plan.schedule()->planStartedDateTimeUtc()));
    return object;
}

void writeSharedSettings(const Plan &plan, QJsonObject &object)
{
    object.insert(QStringLiteral("notifyStatus"), plan.notifyStatus());
    object.insert(QStringLiteral("notifyUsage"), plan.notifyUsage());
    object.insert(QStringLiteral("notifyStarting"), plan.notifyStarting());
    object.insert(QStringLiteral("notifyEnding"), plan.notifyEnding());
    object.insert(QStringLiteral("notifyIntervals"), plan.notifyIntervals());
    object.insert(QStringLiteral("showTimer"), plan.showTimer());
    object.insert(QStringLiteral("websiteBlockAction"), int(plan.websiteBlockAction()));
    object.insert(QStringLiteral("appBlockAction"), int(plan.appBlockAction()));
    object.insert(QStringLiteral("blockingType"), int(plan.blockingType()));
    object.insert(QStringLiteral("webPunisherEnabled"), plan.webPunisherEnabled());
    object.insert(QStringLiteral("punisherMaxBlocks"), plan.punisherMaxBlocks());
    object.insert(QStringLiteral("punisherRecentBlocks"), plan.punisherRecentBlocks());
    object.insert(QStringLiteral("punisherTimeout"), plan.punisherTimeout());
    object.insert(QStringLiteral("punisherDuration"), plan.punisherDuration());
    object.insert(QStringLiteral("activeDelayLength"), plan.rule()->activeDelayLength());
    object.insert(QStringLiteral("inactiveDelayLength"), plan.rule()->inactiveDelayLength());
    object.insert(QStringLiteral("idleTimeout"), plan.idleTimeout());
}

} // namespace

QJsonObject PlanCloudObject::planObject(const Plan &plan, const QJsonObject &user, const QJsonObject &device,
                                        bool userIsActive)
{
    const PlanRuleHandler *rule = plan.rule();
    QJsonObject object = sharedHead(plan, user);
    object.insert(QStringLiteral("device"), device);
    object.insert(QStringLiteral("userIsActive"), userIsActive);
    object.insert(QStringLiteral("pauseCountUsed"), rule->pauseCountUsed());
    object.insert(QStringLiteral("pauseLengthUsed"), rule->pauseLengthUsed());
    object.insert(QStringLiteral("pauseTemporaryLength"), rule->pauseTemporaryLength());
    const QJsonObject status = statusObject(plan);
    for (auto it = status.begin(); it != status.end(); ++it)
        object.insert(it.key(), it.value());
    writeSharedSettings(plan, object);
    if (plan.statusChangedAt().isValid())
        object.insert(QStringLiteral("statusChangedAt"), isoText(plan.statusChangedAt()));
    object.insert(QStringLiteral("appPunisherEnabled"), plan.appPunisherEnabled());
    if (plan.punisherBlockedAt().isValid())
        object.insert(QStringLiteral("punisherBlockedAt"), isoText(plan.punisherBlockedAt()));
    object.insert(QStringLiteral("punisherActive"), plan.punisherActive());
    object.insert(QStringLiteral("activeDelayLengthLeft"), rule->activeDelayLengthLeft());
    object.insert(QStringLiteral("inactiveDelayLengthLeft"), rule->inactiveDelayLengthLeft());
    const QVariantMap devices = plan.syncDevices();
    if (!devices.isEmpty()) {
        QJsonObject cloudDevices;
        for (auto it = devices.constBegin(); it != devices.constEnd(); ++it)
            cloudDevices.insert(cloudDeviceKey(it.key()), QJsonValue::fromVariant(it.value()));
        object.insert(QStringLiteral("syncDevices"), cloudDevices);
    }
    return object;
}

QJsonObject PlanCloudObject::statusObject(const Plan &plan)
{
    const QDate date = plan.statusChangeDate().isValid() ? plan.statusChangeDate()
                                                         : UtilsFunctions::instance()->getTodayWithOffset();
    return {{QStringLiteral("planStatus"), PlanStrings::statusWord(plan.planStatus())},
            {QStringLiteral("planBreakAborted"), plan.planBreakAborted()},
            {QStringLiteral("startedDateTime"), isoText(plan.schedule()->planStartedDateTimeUtc())},
            {QStringLiteral("statusChangeDate"), date.toString(kCloudDateFormat)}};
}

QJsonObject PlanCloudObject::templateObject(const Plan &plan, const QJsonObject &user)
{
    QJsonObject object = sharedHead(plan, user);
    // A template carries no password, not even an enciphered one.
    for (const ProtectionKey &entry : kProtections)
        object.remove(QString::fromLatin1(entry.key) + QStringLiteral("Pwd"));
    object.insert(QStringLiteral("planStatus"), PlanStrings::statusWord(PlanStatusEnum::Disabled));
    writeSharedSettings(plan, object);
    return object;
}

void PlanCloudObject::readIdentity(Plan &plan, const QJsonObject &object)
{
    plan.setName(object.value(QStringLiteral("name")).toString());
    plan.setDescription(object.value(QStringLiteral("description")).toString());
    plan.setUuid(object.value(QStringLiteral("planId")).toString());
}

void PlanCloudObject::readProtections(Plan &plan, const QJsonObject &object)
{
    for (const ProtectionKey &entry : kProtections)
        (plan.*entry.handler)()->loadParseServer(QString::fromLatin1(entry.key), object, false);

    // Objects written before the protections carried their number left these unset.
    const auto unprotected = [](const PlanProtectionHandler *p) { return p->type() == protectionType::Unprotected; };
    PlanProtectionHandler *skip = plan.protectionSkipBreak();
    if (unprotected(skip)) {
        if (!unprotected(plan.protectionActive())) {
            skip->updateFrom(plan.protectionActive());
        } else if (!skip->loadedTypeV2()) {
            skip->setType(protectionType::Enforced);
            qCInfo(lcPlanCloudObject).noquote() << "Cloud plan" << plan.name() << ": migrated skip protection Undefined -> Enforced";
        }
    }
    PlanProtectionHandler *pause = plan.protectionPause();
    if (unprotected(pause) && !pause->loadedTypeV2()) {
        pause->setType(protectionType::Enforced);
        qCInfo(lcPlanCloudObject).noquote() << "Cloud plan" << plan.name() << ": migrated pause protection Undefined -> Enforced";
    }
    PlanProtectionHandler *allowlist = plan.protectionAllowlist();
    if (unprotected(allowlist) && !allowlist->loadedTypeV2()) {
        allowlist->setType(protectionType::Enforced);
        qCInfo(lcPlanCloudObject).noquote() << "Cloud plan" << plan.name()
                                            << ": migrated allowlist protection Undefined -> Enforced";
    }
}

void PlanCloudObject::readTargets(Plan &plan, const QJsonObject &object)
{
    PlanRuleHandler *rule = plan.rule();
    rule->setPauseCount(intValue(object, QStringLiteral("pauseCount")));
    rule->setPauseLength(intValue(object, QStringLiteral("pauseLength")));
    rule->setPauseCountUsed(intValue(object, QStringLiteral("pauseCountUsed")));
    rule->setPauseLengthUsed(intValue(object, QStringLiteral("pauseLengthUsed")));
    rule->setPauseTemporaryLength(intValue(object, QStringLiteral("pauseTemporaryLength")));
    rule->setActiveDelayLength(intValue(object, QStringLiteral("activeDelayLength")));
    rule->setActiveDelayLengthLeft(intValue(object, QStringLiteral("activeDelayLengthLeft")));
    rule->setInactiveDelayLength(intValue(object, QStringLiteral("inactiveDelayLength")));
    rule->setInactiveDelayLengthLeft(intValue(object, QStringLiteral("inactiveDelayLengthLeft")));
    plan.applicationsHandler()->loadDataParseServer(QStringLiteral("applicationsHandler"), object);
    plan.websitesHandler()->loadDataParseServer(QStringLiteral("websitesHandler"), object);
}

void PlanCloudObject::readState(Plan &plan, const QJsonObject &object)
{
    plan.rule()->loadDataParseServer(object);
    plan.schedule()->loadDataParseServer(object);
    // Straight onto the plan, not through the status machine: reading records nothing.
    plan.setPlanStatus(Plan::parsePlanStatusString(object.value(QStringLiteral("planStatus")).toString()));
    if (object.contains(QStringLiteral("planBreakAborted")))
        plan.setPlanBreakAborted(object.value(QStringLiteral("planBreakAborted")).toBool());
    readNotifyFlags(plan, object);
    const QDate date = QDate::fromString(object.value(QStringLiteral("statusChangeDate")).toString(), kCloudDateFormat);
    plan.setStatusChangeDate(date.isValid() ? date : UtilsFunctions::instance()->getTodayWithOffset());
    const QDateTime changedAt = isoValue(object, QStringLiteral("statusChangedAt"));
    if (changedAt.isValid())
        plan.setStatusChangedAt(changedAt);
    const QDateTime createdAt = isoValue(object, QStringLiteral("createdAt"));
    if (createdAt.isValid())
        plan.setCreatedAt(createdAt);
    readBlocking(plan, object);
    plan.setSyncDevices(readSyncDevices(object.value(QStringLiteral("syncDevices"))));
    const QDateTime blockedAt = isoValue(object, QStringLiteral("punisherBlockedAt"));
    if (blockedAt.isValid())
        plan.setPunisherBlockedAt(blockedAt);
    plan.setPunisherActive(object.value(QStringLiteral("punisherActive")).toBool(false));
    plan.setPlanLoading(false);
}

void PlanCloudObject::readTemplate(Plan &plan, const QJsonObject &object)
{
    readIdentity(plan, object);
    for (const ProtectionKey &entry : kProtections)
        (plan.*entry.handler)()->loadParseServer(QString::fromLatin1(entry.key), object, true);
    PlanRuleHandler *rule = plan.rule();
    rule->setPauseCount(intValue(object, QStringLiteral("pauseCount")));
    rule->setPauseLength(intValue(object, QStringLiteral("pauseLength")));
    rule->setActiveDelayLength(intValue(object, QStringLiteral("activeDelayLength")));
    rule->setInactiveDelayLength(intValue(object, QStringLiteral("inactiveDelayLength")));
    plan.applicationsHandler()->loadDataParseServer(QStringLiteral("applicationsHandler"), object);
    plan.websitesHandler()->loadDataParseServer(QStringLiteral("websitesHandler"), object);
    rule->loadDataParseServer(object);
    plan.schedule()->loadDataParseServer(object);
    plan.schedule()->setAutoEnable(false);
    readNotifyFlags(plan, object);
    readBlocking(plan, object);
    plan.setPlanLoading(false);
}
