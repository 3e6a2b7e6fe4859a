// The plan string: the writer (Plan::planData) and the reader of every
// layout it has had, in normal and import mode.
#include "model/Plan.h"
#include "model/PlanStrings.h"
#include "platform/base/UtilsFunctions.h"
#include "store/base/Separators.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

Q_LOGGING_CATEGORY(lcPlanStrings, "zelmora.model.planstrings")

bool PlanStrings::s_migrateProtectionToEnforced = false;

namespace {

const QString kDateFormat = QStringLiteral("yyyy.MM.dd");

PlanStatusEnum::Type statusFromWord(const QString &word)
{
    static const struct {
        QString word;
        PlanStatusEnum::Type status;
    } words[] = {
        {QStringLiteral("Active"), PlanStatusEnum::Active},     {QStringLiteral("Starting"), PlanStatusEnum::Active},
        {QStringLiteral("Inactive"), PlanStatusEnum::Standby},  {QStringLiteral("Standby"), PlanStatusEnum::Standby},
        {QStringLiteral("Stopped"), PlanStatusEnum::Disabled},  {QStringLiteral("Disabled"), PlanStatusEnum::Disabled},
        {QStringLiteral("Idle"), PlanStatusEnum::Idle},         {QStringLiteral("Expired"), PlanStatusEnum::Expired},
        {QStringLiteral("Paused"), PlanStatusEnum::Paused},     {QStringLiteral("Break"), PlanStatusEnum::Break},
    };
    for (const auto &entry : words) {
        if (word.compare(entry.word, Qt::CaseInsensitive) == 0)
            return entry.status;
    }
    return PlanStatusEnum::Undefined;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The three parts of a protection string as three plan fields.
void appendProtection(QStringList &fields, const PlanProtectionHandler *protection)
{
    fields.append(Separators::split(protection->save(), Separators::LVL_PROTECTION));
}

} // namespace

QString PlanStrings::statusWord(int status)
{
    switch (PlanStatusEnum::Type(status)) {
    case PlanStatusEnum::Undefined: return QStringLiteral("Undefined");
    case PlanStatusEnum::Disabled: return QStringLiteral("Stopped");
    case PlanStatusEnum::Active: return QStringLiteral("Active");
    case PlanStatusEnum::Standby: return QStringLiteral("Inactive");
    case PlanStatusEnum::Idle: return QStringLiteral("Idle");
    case PlanStatusEnum::Expired: return QStringLiteral("Expired");
    case PlanStatusEnum::Paused: return QStringLiteral("Paused");
    case PlanStatusEnum::Break: return QStringLiteral("Break");
    }
    return QString();
}

QString Plan::planData(bool includeId) const
{
    const QDate today = UtilsFunctions::instance()->getTodayWithOffset();

    QStringList fields;
    fields.reserve(68);
    if (includeId)
        fields << m_uuid;
    fields << m_name;
    appendProtection(fields, m_protectionStandby);
    appendProtection(fields, m_protectionActive);
    appendProtection(fields, m_protectionPause);
    for (int i = 0; i < 6; ++i)
        fields << QString();
    fields << m_applicationsHandler->saveData() << m_websitesHandler->saveData() << m_rule->saveData()
           << m_schedule->saveData();
    fields << PlanStrings::statusWord(m_planStatus) << QStringLiteral("1");
    const QString date = m_statusChangeDate.toString(kDateFormat);
    fields << (date.isEmpty() ? today.toString(kDateFormat) : date);
    fields << boolText(m_showTimer);
    appendProtection(fields, m_protectionAllowlist);
    fields << QString::number(m_timerX) << QString::number(m_timerY) << QString::number(int(m_websiteBlockAction))
           << QString::number(int(m_appBlockAction)) << QString::number(int(m_blockingType)) << m_timerScreenName
           << boolText(m_savedToCloud);
    fields << boolText(m_webPunisherEnabled) << QString::number(m_punisherMaxBlocks)
           << QString::number(m_punisherRecentBlocks) << QString::number(m_punisherTimeout)
           << QString::number(m_punisherDuration) << m_punisherBlockedAt.toString(Qt::TextDate)
           << boolText(m_punisherActive);
    fields << boolText(m_notifyStatus) << boolText(m_notifyUsage) << boolText(m_notifyStarting)
           << boolText(m_notifyEnding) << boolText(m_notifyIntervals);
    fields << m_description << boolText(!m_syncDevices.isEmpty()) << boolText(m_appPunisherEnabled)
           << m_statusChangedAt.toString(Qt::TextDate) << boolText(m_idleTimeout);
    fields << QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(m_syncDevices)).toJson(QJsonDocument::Compact));
    fields << m_createdAt.toString(Qt::ISODate) << m_firstEnabledAt.toString(Qt::ISODate)
           << m_enabledAt.toString(Qt::ISODate);
    appendProtection(fields, m_protectionSkipBreak);
    appendProtection(fields, m_protectionDisabled);
    for (const PlanProtectionHandler *protection : {m_protectionStandby, m_protectionActive, m_protectionPause,
                                                    m_protectionAllowlist, m_protectionSkipBreak, m_protectionDisabled})
        fields << boolText(protection->allowPartnerOverride());
    return Separators::joinTerminated(fields, Separators::SUB);
}

namespace {

// Reads one layout of the plan string into a plan. Items past the end read
// as empty, so no layout, however short or damaged, reads out of range.
class PlanStringReader
{
public:
    PlanStringReader(const QStringList &items, bool importMode)
        : m_items(items), n(int(items.size())), m_import(importMode)
    {
    }

    const QString &at(int i) const
    {
        static const QString empty;
        return i >= 0 && i < n ? m_items.at(i) : empty;
    }
    bool isOne(int i) const { return at(i) == QLatin1String("1"); }
    bool notZero(int i) const { return at(i) != QLatin1String("0"); }
    int number(int i) const { return at(i).toInt(); }
    QString protection(int first) const
    {
        return at(first) + Separators::LVL_PROTECTION + at(first + 1) + Separators::LVL_PROTECTION + at(first + 2);
    }

    const QStringList &m_items;
    const int n;
    const bool m_import;
};

void readSyncDevices(Plan *plan, const QString &item)
{
    if (item.isEmpty())
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(item.toUtf8());
    if (doc.isObject()) {
        plan->setSyncDevices(doc.object().toVariantMap());
    } else if (doc.isArray()) {
        QVariantMap map;
        const QJsonArray array = doc.array();
        for (const QJsonValue &value : array)
            map.insert(value.toVariant().toString(), true);
        plan->setSyncDevices(map);
    }
}

} // namespace

QPointer<Plan> PlanStrings::createPlanFromString(const QString &data, QObject *parent, bool importMode)
{
    if (data.isEmpty())
        return nullptr;

    auto *plan = new Plan(parent);
    const QStringList items = Separators::split(data, Separators::SUB);
    const PlanStringReader r(items, importMode);
    const int n = r.n;
    qCInfo(lcPlanStrings) << "createPlanFromString. data count:" << n;

    if (n < 25) {
        qCWarning(lcPlanStrings) << "Invalid plan data";
        delete plan;
        return nullptr;
    }
    // Read shifted, a plan would come back with the wrong status and protections.
    if (const int field = layoutMismatch(items); field >= 0) {
        qCWarning(lcPlanStrings) << "Plan data matches no known layout: field" << field << "of" << n - 1
                                 << "does not have its form. Not read.";
        delete plan;
        return nullptr;
    }

    plan->setPlanLoading(true);

    plan->setUuid(r.at(0));
    plan->setName(r.at(1));
    plan->m_protectionStandby->load(r.protection(2));
    plan->m_protectionActive->load(r.protection(5));
    plan->m_protectionPause->load(r.protection(8));

    plan->m_applicationsHandler->loadData(r.at(17));
    plan->m_websitesHandler->loadData(r.at(18));
    plan->m_rule->loadData(r.at(19));
    plan->m_schedule->loadData(r.at(20));

    // Straight onto the plan, not through the status machine: reading records nothing.
    plan->setPlanStatus(importMode ? PlanStatusEnum::Disabled : statusFromWord(r.at(21)));

    const QDate storedDate = importMode ? QDate() : QDate::fromString(r.at(23), kDateFormat);
    plan->setStatusChangeDate(storedDate.isValid() ? storedDate : UtilsFunctions::instance()->getTodayWithOffset());

    plan->setShowTimer(n >= 26 && r.isOne(24));

    // Block actions and the blocking type sit at positions that depend on the layout.
    int d = 0;
    bool actionsRead = false;
    if (n >= 28) {
        plan->m_protectionAllowlist->load(r.protection(25));
        if (!importMode && n < 31) {
            d = 28;
        } else {
            if (!importMode) {
                plan->setTimerX(r.number(28));
                plan->setTimerY(r.number(29));
            }
            if (n >= 33) {
                plan->setWebsiteBlockAction(WebsiteBlockActionEnum::Type(r.number(30)));
                plan->setAppBlockAction(ApplicationBlockActionEnum::Type(r.number(31)));
                d = 32;
                actionsRead = true;
            } else {
                d = 30;
            }
        }
    } else {
        d = importMode ? 27 : 25;
    }
    if (!actionsRead) {
        plan->setWebsiteBlockAction(WebsiteBlockActionEnum::BlockPage);
        plan->setAppBlockAction(ApplicationBlockActionEnum::Minimize);
    }

    int p = d;
    if (n >= 34) {
        plan->setBlockingType(BlockingTypeEnum::Type(r.number(d)));
        p = d + 1;
    } else {
        plan->setBlockingType(BlockingTypeEnum::BlockTargets);
    }
    if (plan->m_rule->type() == RuleTypeEnum::ScreenBreak)
        plan->setBlockingType(BlockingTypeEnum::BlockComputer);

    bool punisherStep = true;
    if (!importMode) {
        if (n >= 35) {
            plan->setTimerScreenName(r.at(p));
            if (n >= 36) {
                plan->setSavedToCloud(r.isOne(p + 1));
                p += 2;
            } else {
                p += 1;
                punisherStep = false;
            }
        } else {
            punisherStep = false;
        }
    } else {
        p += 2;
    }

    if (punisherStep && n >= 43) {
        plan->setWebPunisherEnabled(r.isOne(p));
        plan->setPunisherMaxBlocks(r.number(p + 1));
        plan->setPunisherRecentBlocks(r.number(p + 2));
        plan->setPunisherTimeout(r.number(p + 3));
        plan->setPunisherDuration(r.number(p + 4));
        plan->setPunisherBlockedAt(QDateTime::fromString(r.at(p + 5), Qt::TextDate));
        plan->setPunisherActive(r.isOne(p + 6));
        p += 7;
    }

    if (plan->punisherTimeout() <= 59)
        plan->setPunisherTimeout(300);
    if (plan->punisherDuration() <= 59)
        plan->setPunisherDuration(600);

    if (n >= 48) {
        plan->setNotifyStatus(r.isOne(p));
        plan->setNotifyUsage(r.isOne(p + 1));
        plan->setNotifyStarting(r.isOne(p + 2));
        plan->setNotifyEnding(r.isOne(p + 3));
        plan->setNotifyIntervals(r.isOne(p + 4));
        p += 5;
    } else {
        // Layouts without their own flags notify of everything but the
        // intervals; field 22 is reserved and says nothing about it.
        plan->setNotifyStatus(true);
        plan->setNotifyUsage(true);
        plan->setNotifyStarting(true);
        plan->setNotifyEnding(true);
        plan->setNotifyIntervals(false);
    }

    // Sync devices and the fields next to them; their place moved between layouts.
    bool given = false;
    int c = p;
    bool defaultRule = false;
    const auto readDevicesAt = [&](int index) {
        readSyncDevices(plan, r.at(index));
        c = index + 1;
        defaultRule = true;
    };
    const auto shortForm = [&] {
        if (p < n) {
            given = true;
            readDevicesAt(p);
        }
    };
    if (n >= 49) {
        plan->setDescription(r.at(p));
        if (n >= 50) {
            given = r.notZero(p + 1);
            if (n >= 51) {
                plan->setAppPunisherEnabled(r.isOne(p + 2));
                if (!importMode) {
                    c = p + 3;
                    if (n >= 52) {
                        plan->setStatusChangedAt(QDateTime::fromString(r.at(p + 3), Qt::TextDate));
                        c = p + 4;
                        if (n >= 53) {
                            plan->setIdleTimeout(r.notZero(p + 4));
                            c = p + 5;
                        }
                    }
                } else {
                    c = p + 4;
                    if (n >= 53) {
                        plan->setIdleTimeout(r.notZero(p + 4));
                        c = p + 5;
                    }
                }
                if (c < n) {
                    p = c;
                    readDevicesAt(c);
                }
                defaultRule = true;
            } else if (!importMode) {
                c = p + 2;
                if (c < n) {
                    p = c;
                    readDevicesAt(c);
                }
                defaultRule = true;
            } else {
                p += 3;
                if (p < n)
                    readDevicesAt(p);
            }
        } else if (!importMode) {
            p += 1;
            shortForm();
        } else {
            p += 2;
            if (p < n) {
                given = true;
                readDevicesAt(p);
            }
        }
    } else if (!importMode) {
        shortForm();
    } else {
        p += 1;
        if (p < n) {
            given = true;
            readDevicesAt(p);
        }
    }
    if (defaultRule) {
        if (!importMode && !given && plan->syncDevices().isEmpty()) {
            const QString host = QHostInfo::localHostName();
            if (!host.isEmpty())
                plan->setSyncDevices(QVariantMap{{host, true}});
        }
        p = c;
    }

    // Dates, then the protections added last.
    const auto readIsoDate = [&](int index, void (Plan::*setter)(const QDateTime &)) {
        const QDateTime value = QDateTime::fromString(r.at(index), Qt::ISODate);
        if (value.isValid())
            (plan->*setter)(value);
    };
    if (p < n) {
        readIsoDate(p, &Plan::setCreatedAt);
        if (p + 1 < n) {
            readIsoDate(p + 1, &Plan::setFirstEnabledAt);
            if (p + 2 < n)
                readIsoDate(p + 2, &Plan::setEnabledAt);
        }
        p += qMin(3, n - p);
    }

    if (p + 2 < n) {
        plan->m_protectionSkipBreak->load(r.protection(p));
        p += 3;
    }
    // Layouts before the skip-break protection: skipping a break was guarded by the active one.
    if (plan->m_protectionSkipBreak->type() == protectionType::Unprotected
        && plan->m_protectionActive->type() != protectionType::Unprotected)
        plan->m_protectionSkipBreak->updateFrom(plan->m_protectionActive);
    if (s_migrateProtectionToEnforced) {
        for (PlanProtectionHandler *protection :
             {plan->m_protectionSkipBreak, plan->m_protectionPause, plan->m_protectionAllowlist}) {
            if (protection->type() == protectionType::Unprotected)
                protection->setType(protectionType::Enforced);
        }
    }
    if (p + 2 < n) {
        plan->m_protectionDisabled->load(r.protection(p));
        p += 3;
    }

    PlanProtectionHandler *const overrides[] = {plan->m_protectionStandby,  plan->m_protectionActive,
                                                plan->m_protectionPause,    plan->m_protectionAllowlist,
                                                plan->m_protectionSkipBreak, plan->m_protectionDisabled};
    for (int i = 0; i < 6 && p + i < n; ++i)
        overrides[i]->setAllowPartnerOverride(r.notZero(p + i));

    plan->setPlanLoading(false);
    return plan;
}
