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

#include <type_traits>

Q_LOGGING_CATEGORY(lcPlanStrings, "zelmora.model.planstrings")

bool PlanStrings::s_migrateProtectionToEnforced = false;

namespace {

const QString kStatusDateFormat = QStringLiteral("yyyy.MM.dd");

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
    const QString date = m_statusChangeDate.toString(kStatusDateFormat);
    fields << (date.isEmpty() ? today.toString(kStatusDateFormat) : date);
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

// The value type a plan setter takes, so that numbers read into enums too.
template <typename>
struct SetterValue;
template <typename C, typename A>
struct SetterValue<void (C::*)(A)> {
    using type = std::decay_t<A>;
};

} // namespace

// Reads one plan string into a new plan from two tables: the fields that sit
// at the same place in every layout that has them, and the tail (devices,
// dates, the later protections and the partner overrides), whose place moved
// between layouts. Items past the end read as empty.
class PlanStrings::Reader
{
public:
    Reader(Plan *plan, const QStringList &items, bool importMode)
        : m_plan(plan), m_items(items), m_count(int(items.size())), m_import(importMode)
    {
    }

    void read();

private:
    using ReadAt = void (*)(Reader &, int at);
    using Step = void (*)(Reader &);
    enum Modes { BothModes, NotInImport };

    struct Field {
        int at;
        int fromItems; // the layouts of at least this many items carry it
        Modes modes;
        ReadAt read;
        Step otherwise = nullptr; // when the layout or import mode leaves it out
        Step then = nullptr;      // afterwards, read or not
    };
    // Read one after another from where the layout starts the tail, each only
    // when all its items are inside the string.
    struct TailField {
        int width;
        ReadAt read;
        Step then = nullptr;
    };
    struct TailStart {
        int fromItems;
        int normal;
        int import;
    };

    static const Field kFields[];
    static const TailField kTail[];
    static const TailStart kTailStarts[];

    const QString &at(int i) const
    {
        static const QString empty;
        return i >= 0 && i < m_count ? m_items.at(i) : empty;
    }
    QString protectionAt(int first) const
    {
        return at(first) + Separators::LVL_PROTECTION + at(first + 1) + Separators::LVL_PROTECTION + at(first + 2);
    }
    int tailStart() const;

    template <auto Set>
    static void text(Reader &r, int i)
    {
        (r.m_plan->*Set)(r.at(i));
    }
    template <auto Set>
    static void flag(Reader &r, int i)
    {
        (r.m_plan->*Set)(r.at(i) == QLatin1String("1"));
    }
    template <auto Set>
    static void flagUnlessZero(Reader &r, int i)
    {
        (r.m_plan->*Set)(r.at(i) != QLatin1String("0"));
    }
    template <auto Set>
    static void number(Reader &r, int i)
    {
        (r.m_plan->*Set)(typename SetterValue<decltype(Set)>::type(r.at(i).toInt()));
    }
    // Taken as read, an invalid time included.
    template <auto Set>
    static void textDateTime(Reader &r, int i)
    {
        (r.m_plan->*Set)(QDateTime::fromString(r.at(i), Qt::TextDate));
    }
    template <auto Set>
    static void isoDateTime(Reader &r, int i)
    {
        const QDateTime value = QDateTime::fromString(r.at(i), Qt::ISODate);
        if (value.isValid())
            (r.m_plan->*Set)(value);
    }
    template <auto Part>
    static void loadData(Reader &r, int i)
    {
        (r.m_plan->*Part)()->loadData(r.at(i));
    }
    template <auto Part>
    static void protection(Reader &r, int i)
    {
        (r.m_plan->*Part)()->load(r.protectionAt(i));
    }
    template <auto Part>
    static void partnerOverride(Reader &r, int i)
    {
        (r.m_plan->*Part)()->setAllowPartnerOverride(r.at(i) != QLatin1String("0"));
    }
    template <auto Set, auto Value>
    static void set(Reader &r)
    {
        (r.m_plan->*Set)(Value);
    }

    static void status(Reader &r, int i) { r.m_plan->setPlanStatus(statusFromWord(r.at(i))); }
    static void statusDate(Reader &r, int i)
    {
        const QDate stored = QDate::fromString(r.at(i), kStatusDateFormat);
        r.m_plan->setStatusChangeDate(stored.isValid() ? stored : UtilsFunctions::instance()->getTodayWithOffset());
    }
    static void today(Reader &r) { r.m_plan->setStatusChangeDate(UtilsFunctions::instance()->getTodayWithOffset()); }
    static void screenBreakBlocksTheComputer(Reader &r)
    {
        if (r.m_plan->rule()->type() == RuleTypeEnum::ScreenBreak)
            r.m_plan->setBlockingType(BlockingTypeEnum::BlockComputer);
    }
    static void punisherFloor(Reader &r)
    {
        if (r.m_plan->punisherTimeout() <= 59)
            r.m_plan->setPunisherTimeout(300);
        if (r.m_plan->punisherDuration() <= 59)
            r.m_plan->setPunisherDuration(600);
    }
    static void devicesFlag(Reader &r, int i) { r.m_noDevicesWritten = r.at(i) == QLatin1String("0"); }
    static void devices(Reader &r, int i) { readSyncDevices(r.m_plan, r.at(i)); }
    // A stored plan written with no devices is kept on this computer.
    static void thisHostByDefault(Reader &r)
    {
        if (r.m_import || !r.m_noDevicesWritten || !r.m_plan->syncDevices().isEmpty())
            return;
        const QString host = QHostInfo::localHostName();
        if (!host.isEmpty())
            r.m_plan->setSyncDevices(QVariantMap{{host, true}});
    }
    static void skipBreakFallback(Reader &r)
    {
        Plan *const plan = r.m_plan;
        // Layouts before the skip-break protection: skipping a break was guarded by the active one.
        if (plan->protectionSkipBreak()->type() == protectionType::Unprotected
            && plan->protectionActive()->type() != protectionType::Unprotected)
            plan->protectionSkipBreak()->updateFrom(plan->protectionActive());
        if (s_migrateProtectionToEnforced) {
            for (PlanProtectionHandler *p : {plan->protectionSkipBreak(), plan->protectionPause(), plan->protectionAllowlist()}) {
                if (p->type() == protectionType::Unprotected)
                    p->setType(protectionType::Enforced);
            }
        }
    }

    Plan *const m_plan;
    const QStringList &m_items;
    const int m_count;
    const bool m_import;
    bool m_noDevicesWritten = false;
};

// Import mode takes neither the stored status nor the place of the timer
// window, its screen, the cloud-saved flag or the status-changed time.
const PlanStrings::Reader::Field PlanStrings::Reader::kFields[] = {
    {0, 25, BothModes, text<&Plan::setUuid>},
    {1, 25, BothModes, text<&Plan::setName>},
    {2, 25, BothModes, protection<&Plan::protectionStandby>},
    {5, 25, BothModes, protection<&Plan::protectionActive>},
    {8, 25, BothModes, protection<&Plan::protectionPause>},
    // 11-16 reserved
    {17, 25, BothModes, loadData<&Plan::applicationsHandler>},
    {18, 25, BothModes, loadData<&Plan::websitesHandler>},
    {19, 25, BothModes, loadData<&Plan::rule>},
    {20, 25, BothModes, loadData<&Plan::schedule>},
    // Straight onto the plan, not through the status machine: reading records nothing.
    {21, 25, NotInImport, status, set<&Plan::setPlanStatus, PlanStatusEnum::Disabled>},
    // 22 reserved
    {23, 25, NotInImport, statusDate, today},
    {24, 26, BothModes, flag<&Plan::setShowTimer>, set<&Plan::setShowTimer, false>},
    {25, 28, BothModes, protection<&Plan::protectionAllowlist>},
    {28, 31, NotInImport, number<&Plan::setTimerX>},
    {29, 31, NotInImport, number<&Plan::setTimerY>},
    {30, 33, BothModes, number<&Plan::setWebsiteBlockAction>,
     set<&Plan::setWebsiteBlockAction, WebsiteBlockActionEnum::BlockPage>},
    {31, 33, BothModes, number<&Plan::setAppBlockAction>, set<&Plan::setAppBlockAction, ApplicationBlockActionEnum::Minimize>},
    {32, 34, BothModes, number<&Plan::setBlockingType>, set<&Plan::setBlockingType, BlockingTypeEnum::BlockTargets>,
     screenBreakBlocksTheComputer},
    {33, 35, NotInImport, text<&Plan::setTimerScreenName>},
    {34, 36, NotInImport, flag<&Plan::setSavedToCloud>},
    {35, 43, BothModes, flag<&Plan::setWebPunisherEnabled>},
    {36, 43, BothModes, number<&Plan::setPunisherMaxBlocks>},
    {37, 43, BothModes, number<&Plan::setPunisherRecentBlocks>},
    {38, 43, BothModes, number<&Plan::setPunisherTimeout>},
    {39, 43, BothModes, number<&Plan::setPunisherDuration>},
    {40, 43, BothModes, textDateTime<&Plan::setPunisherBlockedAt>},
    {41, 43, BothModes, flag<&Plan::setPunisherActive>, nullptr, punisherFloor},
    // Layouts without their own flags notify of everything but the
    // intervals; field 22 is reserved and says nothing about it.
    {42, 48, BothModes, flag<&Plan::setNotifyStatus>, set<&Plan::setNotifyStatus, true>},
    {43, 48, BothModes, flag<&Plan::setNotifyUsage>, set<&Plan::setNotifyUsage, true>},
    {44, 48, BothModes, flag<&Plan::setNotifyStarting>, set<&Plan::setNotifyStarting, true>},
    {45, 48, BothModes, flag<&Plan::setNotifyEnding>, set<&Plan::setNotifyEnding, true>},
    {46, 48, BothModes, flag<&Plan::setNotifyIntervals>, set<&Plan::setNotifyIntervals, false>},
    {47, 49, BothModes, text<&Plan::setDescription>},
    {48, 50, BothModes, devicesFlag},
    {49, 51, BothModes, flag<&Plan::setAppPunisherEnabled>},
    {50, 52, NotInImport, textDateTime<&Plan::setStatusChangedAt>},
    {51, 53, BothModes, flagUnlessZero<&Plan::setIdleTimeout>},
};

const PlanStrings::Reader::TailField PlanStrings::Reader::kTail[] = {
    {1, devices, thisHostByDefault},
    {1, isoDateTime<&Plan::setCreatedAt>},
    {1, isoDateTime<&Plan::setFirstEnabledAt>},
    {1, isoDateTime<&Plan::setEnabledAt>},
    {3, protection<&Plan::protectionSkipBreak>, skipBreakFallback},
    {3, protection<&Plan::protectionDisabled>},
    {1, partnerOverride<&Plan::protectionStandby>},
    {1, partnerOverride<&Plan::protectionActive>},
    {1, partnerOverride<&Plan::protectionPause>},
    {1, partnerOverride<&Plan::protectionAllowlist>},
    {1, partnerOverride<&Plan::protectionSkipBreak>},
    {1, partnerOverride<&Plan::protectionDisabled>},
};

// Where the tail starts in the layouts of at least so many items. In normal
// mode it follows the last field the layout carries; import mode keeps the
// places of the fields it skips and, before the status-changed time, one more.
const PlanStrings::Reader::TailStart PlanStrings::Reader::kTailStarts[] = {
    // items  normal  import
    {25, 25, 30},
    {28, 28, 33},
    {31, 30, 33},
    {33, 32, 35},
    {34, 33, 36},
    {35, 34, 36},
    {36, 35, 36},
    {43, 42, 43},
    {48, 47, 48},
    {49, 48, 49},
    {50, 49, 50},
    {51, 50, 51},
    {52, 51, 51},
    {53, 52, 52},
};

int PlanStrings::Reader::tailStart() const
{
    const TailStart *start = &kTailStarts[0];
    for (const TailStart &row : kTailStarts) {
        if (m_count >= row.fromItems)
            start = &row;
    }
    return m_import ? start->import : start->normal;
}

void PlanStrings::Reader::read()
{
    for (const Field &field : kFields) {
        if (m_count >= field.fromItems && (field.modes == BothModes || !m_import))
            field.read(*this, field.at);
        else if (field.otherwise)
            field.otherwise(*this);
        if (field.then)
            field.then(*this);
    }
    int next = tailStart();
    for (const TailField &field : kTail) {
        if (next + field.width <= m_count) {
            field.read(*this, next);
            next += field.width;
        }
        if (field.then)
            field.then(*this);
    }
}

QPointer<Plan> PlanStrings::createPlanFromString(const QString &data, QObject *parent, bool importMode)
{
    if (data.isEmpty())
        return nullptr;

    auto *plan = new Plan(parent);
    const QStringList items = Separators::split(data, Separators::SUB);
    const int n = int(items.size());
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
    Reader(plan, items, importMode).read();
    plan->setPlanLoading(false);
    return plan;
}
