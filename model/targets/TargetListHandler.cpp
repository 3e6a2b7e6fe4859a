#include "TargetListHandler.h"

#include "model/targets/TargetOwnNames.h"
#include "store/base/Separators.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonValue>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcTargetListHandler, "zelmora.model.targets.targetlisthandler")

namespace {

const QString URL_TYPE = QStringLiteral("URL");

// Older stored type words and the words they are read as.
const QHash<QString, QString> &typeAliases()
{
    static const QHash<QString, QString> aliases{
        {QStringLiteral("urlContains"), QStringLiteral("URL")},
        {QStringLiteral("appName"), QStringLiteral("Application Name")},
        {QStringLiteral("Application name"), QStringLiteral("Application Name")},
        {QStringLiteral("Window's name"), QStringLiteral("Window Title")},
        {QStringLiteral("Window name"), QStringLiteral("Window Title")},
        {QStringLiteral("Window title"), QStringLiteral("Window Title")},
        {QStringLiteral("Explorer location"), QStringLiteral("Folder Location")},
        {QStringLiteral("Finder location"), QStringLiteral("Folder Location")},
        {QStringLiteral("Bundle ID"), QStringLiteral("Window Class")},
        {QStringLiteral("Window class"), QStringLiteral("Window Class")},
        {QStringLiteral("Window's class"), QStringLiteral("Window Class")},
        {QStringLiteral("Application ID"), QStringLiteral("Window Class")},
        {QStringLiteral("Application Signature"), QStringLiteral("Program Signature")},
        {QStringLiteral("Process name"), QStringLiteral("Process Name")},
        {QStringLiteral("Path"), QStringLiteral("Process Path")},
    };
    return aliases;
}

// A regex allow target that matches this mixed text would allow nearly anything.
const QString TOO_BROAD_PROBE = QStringLiteral("a1B2c3D4e5F6g7H8i9J0k!L@m#N$o%P^q&R*s(T)u_V-w+X=yZ");

} // namespace

quint64 TargetListHandler::nextInstanceId()
{
    static std::atomic<quint64> next{0};
    return ++next;
}

TargetListHandler::TargetListHandler(QObject *parent)
    : QObject(parent)
    , aliveFlag(std::make_shared<std::atomic_bool>(true))
{
    connectBuild();
    setListEnabled(true, true);
    setListEnabled(false, true);
    preprocessTargets();
}

TargetListHandler::TargetListHandler(const QString &name, QObject *parent)
    : QObject(parent)
    , aliveFlag(std::make_shared<std::atomic_bool>(true))
{
    connectBuild();
    setName(name);
    setListEnabled(true, true);
    setListEnabled(false, true);
    preprocessTargets();
}

TargetListHandler::TargetListHandler(const TargetListHandler *other, QObject *parent)
    : QObject(parent)
    , blockEnabled(true)
    , allowEnabled(true)
    , aliveFlag(std::make_shared<std::atomic_bool>(true))
{
    connectBuild();
    updateFrom(other);
}

TargetListHandler::~TargetListHandler()
{
    // A build still running sees this and drops its result.
    aliveFlag->exchange(false);
}

void TargetListHandler::connectBuild()
{
    preprocessTimer.setSingleShot(true);
    preprocessTimer.setInterval(0);
    connect(this, &TargetListHandler::changed, &preprocessTimer, qOverload<>(&QTimer::start));
    connect(&preprocessTimer, &QTimer::timeout, this, &TargetListHandler::preprocessTargets);
}

void TargetListHandler::updateFrom(const TargetListHandler *other)
{
    if (!other || other == this)
        return;
    {
        const QSignalBlocker blocker(this);
        name = other->name;
        blockEnabled = other->blockEnabled;
        allowEnabled = other->allowEnabled;
        blockTypes = other->blockTypes;
        blockMatchTypes = other->blockMatchTypes;
        blockValues = other->blockValues;
        allowTypes = other->allowTypes;
        allowMatchTypes = other->allowMatchTypes;
        allowValues = other->allowValues;
        blockKeys.clear();
        allowKeys.clear();
        for (qsizetype i = 0; i < blockTypes.size(); ++i)
            blockKeys.insert({blockTypes.at(i), blockValues.at(i), blockMatchTypes.at(i)});
        for (qsizetype i = 0; i < allowTypes.size(); ++i)
            allowKeys.insert({allowTypes.at(i), allowValues.at(i), allowMatchTypes.at(i)});
    }
    emit changed();
}

QString TargetListHandler::getName() const
{
    return name;
}

void TargetListHandler::setName(const QString &newName)
{
    name = Separators::strip(newName);
}

bool TargetListHandler::containsKey(bool isBlock, const TargetKey &key) const
{
    return isBlock ? blockKeys.contains(key) : allowKeys.contains(key);
}

void TargetListHandler::appendEntry(bool isBlock, const QString &type, const QString &value, int matchType)
{
    if (isBlock) {
        blockTypes.append(type);
        blockMatchTypes.append(matchType);
        blockValues.append(value);
        blockKeys.insert({type, value, matchType});
    } else {
        allowTypes.append(type);
        allowMatchTypes.append(matchType);
        allowValues.append(value);
        allowKeys.insert({type, value, matchType});
    }
}

bool TargetListHandler::appendTarget(bool isBlock, const QString &rawType, const QString &rawValue, int matchType)
{
    const QString type = Separators::strip(rawType);
    const QString value = Separators::strip(rawValue);
    if (!isBlock && isTargetTooBroad(value, matchType)) {
        qCDebug(lcTargetListHandler) << "Allow target is too broad. Append blocked.";
        return false;
    }
    if (containsKey(isBlock, {type, value, matchType}))
        return false;
    appendEntry(isBlock, type, value, matchType);
    emit changed();
    return true;
}

bool TargetListHandler::appendTarget(bool isBlock, const QString &type, const QString &value)
{
    return appendTarget(isBlock, type, value, TargetMatchType::Contains);
}

bool TargetListHandler::isTargetTooBroad(const QString &pattern, int matchType) const
{
    if (matchType == TargetMatchType::Regex) {
        const QRegularExpression re(pattern);
        return re.isValid() && re.match(TOO_BROAD_PROBE).hasMatch();
    }
    const QString trimmed = pattern.trimmed();
    if (trimmed == QLatin1String("*"))
        return true;
    QString rest = trimmed;
    rest.remove(QLatin1Char('*'));
    rest.remove(QLatin1Char('?'));
    return rest.isEmpty();
}

bool TargetListHandler::appendTargets(bool isBlock, const QVariantList &targetsVariant)
{
    int appended = 0;
    for (const QVariant &item : targetsVariant) {
        const QVariantMap map = item.toMap();
        int matchType = TargetMatchType::Contains;
        if (map.contains(QStringLiteral("matchType")))
            matchType = map.value(QStringLiteral("matchType")).toInt();
        else if (map.value(QStringLiteral("regex")).toBool())
            matchType = TargetMatchType::Regex;
        const QString type = Separators::strip(map.value(QStringLiteral("type")).toString());
        const QString value = Separators::strip(map.value(QStringLiteral("value")).toString());
        if (matchType == TargetMatchType::Contains) {
            matchType = defaultMatchType(type);
            if (matchType == TargetMatchType::Contains && type == URL_TYPE && cleanUrl(value).size() <= 6)
                matchType = TargetMatchType::StartsWith;
        }
        if (containsKey(isBlock, {type, value, matchType}))
            continue;
        appendEntry(isBlock, type, value, matchType);
        ++appended;
    }
    if (appended == 0)
        return false;
    emit changed();
    qCDebug(lcTargetListHandler) << appended << "targets appended successfully.";
    return true;
}

void TargetListHandler::setMatchType(bool isBlock, int index, int matchType)
{
    if (index < 0 || index >= getTargetListCount(isBlock))
        return;
    QList<int> &matchTypes = isBlock ? blockMatchTypes : allowMatchTypes;
    QSet<TargetKey> &keys = isBlock ? blockKeys : allowKeys;
    const QString &type = (isBlock ? blockTypes : allowTypes).at(index);
    const QString &value = (isBlock ? blockValues : allowValues).at(index);
    keys.remove({type, value, matchTypes.at(index)});
    matchTypes[index] = matchType;
    keys.insert({type, value, matchType});
    emit changed();
}

int TargetListHandler::getMatchType(bool isBlock, int index) const
{
    const QList<int> &matchTypes = isBlock ? blockMatchTypes : allowMatchTypes;
    return index >= 0 && index < matchTypes.size() ? matchTypes.at(index) : 0;
}

void TargetListHandler::updateTarget(bool isBlock, int index, const QString &rawType, const QString &rawValue)
{
    if (index < 0 || index >= getTargetListCount(isBlock))
        return;
    QStringList &types = isBlock ? blockTypes : allowTypes;
    QStringList &values = isBlock ? blockValues : allowValues;
    QSet<TargetKey> &keys = isBlock ? blockKeys : allowKeys;
    const int matchType = (isBlock ? blockMatchTypes : allowMatchTypes).at(index);
    keys.remove({types.at(index), values.at(index), matchType});
    values[index] = Separators::strip(rawValue);
    types[index] = Separators::strip(rawType);
    keys.insert({types.at(index), values.at(index), matchType});
    emit changed();
}

QString TargetListHandler::getTargetName(bool isBlock, int index) const
{
    return (isBlock ? blockValues : allowValues).value(index);
}

QString TargetListHandler::getTargetType(bool isBlock, int index) const
{
    return (isBlock ? blockTypes : allowTypes).value(index);
}

int TargetListHandler::getTargetListCount(bool isBlock) const
{
    return int(isBlock ? blockTypes.size() : allowTypes.size());
}

int TargetListHandler::find(bool isBlock, const QString &type, const QString &value) const
{
    const QStringList &types = isBlock ? blockTypes : allowTypes;
    const QStringList &values = isBlock ? blockValues : allowValues;
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (types.at(i) == type && values.at(i) == value)
            return int(i);
    }
    return -1;
}

void TargetListHandler::setListEnabled(bool isBlock, bool enabled)
{
    (isBlock ? blockEnabled : allowEnabled) = enabled;
    emit changed();
}

bool TargetListHandler::getListEnabled(bool isBlock) const
{
    return isBlock ? blockEnabled : allowEnabled;
}

void TargetListHandler::removeTarget(bool isBlock, int index)
{
    if (index < 0)
        return;
    if (index < getTargetListCount(isBlock)) {
        QStringList &types = isBlock ? blockTypes : allowTypes;
        QStringList &values = isBlock ? blockValues : allowValues;
        QList<int> &matchTypes = isBlock ? blockMatchTypes : allowMatchTypes;
        (isBlock ? blockKeys : allowKeys).remove({types.at(index), values.at(index), matchTypes.at(index)});
        types.removeAt(index);
        values.removeAt(index);
        matchTypes.removeAt(index);
    }
    emit changed();
}

int TargetListHandler::defaultMatchType(const QString &type)
{
    if (type == QLatin1String("Application Name") || type == QLatin1String("Process Name")
        || type == QLatin1String("Window Class") || type == QLatin1String("Program Signature"))
        return TargetMatchType::Exact;
    return TargetMatchType::Contains;
}

void TargetListHandler::upgradeDefaultMatchTypes(TargetListHandler *handler)
{
    if (!handler)
        return;
    for (const bool isBlock : {true, false}) {
        for (int i = 0; i < handler->getTargetListCount(isBlock); ++i) {
            if (handler->getMatchType(isBlock, i) != TargetMatchType::Contains)
                continue;
            const QString type = handler->getTargetType(isBlock, i);
            if (type == URL_TYPE) {
                if (cleanUrl(handler->getTargetName(isBlock, i)).size() <= 6)
                    handler->setMatchType(isBlock, i, TargetMatchType::StartsWith);
            } else if (const int def = defaultMatchType(type); def != TargetMatchType::Contains) {
                handler->setMatchType(isBlock, i, def);
            }
        }
    }
}

QString TargetListHandler::cleanUrl(QString url)
{
    QStringView v = QStringView(url).trimmed();
    if (v.startsWith(u"https://"))
        v = v.sliced(8);
    else if (v.startsWith(u"http://"))
        v = v.sliced(7);
    if (v.startsWith(u"www."))
        v = v.sliced(4);
    if (v.endsWith(u'/'))
        v.chop(1);
    if (v.size() == url.size())
        return url;
    return v.toString();
}

QString TargetListHandler::withCurrentDomains(QString value)
{
    value.replace(TargetOwnNames::RETIRED_MESSAGE_DOMAIN, TargetOwnNames::CURRENT_MESSAGE_DOMAIN);
    return value;
}

QString TargetListHandler::wildcardToRegEx(QString pattern)
{
    pattern.replace(QLatin1String("."), QLatin1String("\\."));
    pattern.replace(QLatin1String("*"), QLatin1String(".*"));
    pattern.replace(QLatin1String("?"), QLatin1String("."));
    pattern.replace(QLatin1String("("), QLatin1String("\\("));
    pattern.replace(QLatin1String(")"), QLatin1String("\\)"));
    return QLatin1Char('^') + pattern + QLatin1Char('$');
}

// ---- Target-list string ----

QString TargetListHandler::saveData() const
{
    const QString &l1 = Separators::LVL_1;
    return name + l1 + (blockEnabled ? QStringLiteral("1") : QStringLiteral("0")) + l1
        + (allowEnabled ? QStringLiteral("1") : QStringLiteral("0")) + l1 + generateTargetList() + l1;
}

QString TargetListHandler::generateTargetList() const
{
    QString out;
    const auto writeSide = [&out](const QStringList &types, const QStringList &values, const QList<int> &matchTypes) {
        for (qsizetype i = 0; i < types.size(); ++i) {
            out += types.at(i);
            out += Separators::LVL_4;
            out += values.at(i);
            out += Separators::LVL_4;
            out += QString::number(matchTypes.at(i));
            out += Separators::LVL_4;
            out += Separators::LVL_3;
        }
        out += Separators::LVL_2;
    };
    writeSide(blockTypes, blockValues, blockMatchTypes);
    writeSide(allowTypes, allowValues, allowMatchTypes);
    return out;
}

void TargetListHandler::loadData(const QString &data)
{
    if (data.isEmpty())
        return;
    const QStringList parts = Separators::split(data, Separators::LVL_1);
    qCDebug(lcTargetListHandler) << "TargetListHandler Load: +" << "count:" << parts.size();
    if (parts.size() < 3)
        return;
    name = Separators::strip(parts.at(0));
    blockEnabled = parts.at(1) == QLatin1String("1");
    allowEnabled = parts.at(2) == QLatin1String("1");
    const QStringList sides = Separators::split(parts.value(3), Separators::LVL_2);
    for (int side = 0; side < 2; ++side) {
        const QString sub = sides.value(side);
        if (!sub.isEmpty())
            processTargetList(Separators::split(sub, Separators::LVL_3), side);
    }
    emit changed();
}

void TargetListHandler::processTargetList(const QStringList &entries, int toAllow)
{
    const bool isBlock = toAllow == 0;
    for (const QString &entry : entries) {
        if (entry.isEmpty())
            continue;
        const QStringList fields = Separators::split(entry, Separators::LVL_4);
        if (fields.size() < 3) {
            qCWarning(lcTargetListHandler).noquote()
                << "Malformed target entry (expected 3 fields, got" << fields.size() << "):" << entry;
            continue;
        }
        QString type = Separators::strip(fields.at(0));
        QString value = Separators::strip(fields.at(1).trimmed());
        bool ok = false;
        int matchType = fields.at(2).toInt(&ok);
        if (!ok)
            matchType = TargetMatchType::Contains;
        if (type.isEmpty())
            type = URL_TYPE;
        else
            type = typeAliases().value(type, type);
        // Read as written: a retired domain is matched as its successor (the
        // match-list build), so a list holding both keeps both.
        if (type == QLatin1String("Window Class") && matchType == TargetMatchType::Contains)
            matchType = TargetMatchType::Exact;
        if (containsKey(isBlock, {type, value, matchType}))
            continue;
        appendEntry(isBlock, type, value, matchType);
    }
}

// ---- Cloud JSON ----

void TargetListHandler::saveDataParseServer(const QString &prefix, QJsonObject &json) const
{
    json.insert(prefix + QStringLiteral("Name"), name);
    json.insert(prefix + QStringLiteral("Black"), blockEnabled);
    json.insert(prefix + QStringLiteral("White"), allowEnabled);
    json.insert(prefix + QStringLiteral("Block"), blockEnabled);
    json.insert(prefix + QStringLiteral("Allow"), allowEnabled);
    json.insert(prefix + QStringLiteral("TargetList"), generateTargetList());
}

void TargetListHandler::loadDataParseServer(const QString &prefix, const QJsonObject &json)
{
    name = Separators::strip(json.value(prefix + QStringLiteral("Name")).toString());
    blockEnabled = json.value(prefix + QStringLiteral("Black")).toBool(false);
    allowEnabled = json.value(prefix + QStringLiteral("White")).toBool(false);
    const QStringList parts =
        Separators::split(json.value(prefix + QStringLiteral("TargetList")).toString(), Separators::LVL_2);
    if (parts.size() < 2) {
        qCWarning(lcTargetListHandler) << "Cannot parse" << prefix << parts;
        return;
    }
    for (int side = 0; side < 2; ++side) {
        if (!parts.at(side).isEmpty())
            processTargetList(Separators::split(parts.at(side), Separators::LVL_3), side);
    }
    emit changed();
}

// ---- Match-list build ----

void TargetListHandler::preprocessTargets()
{
    const quint64 serial = ++buildSerial;
    const QPointer<TargetListHandler> guard(this);
    const std::shared_ptr<std::atomic_bool> alive = aliveFlag;
    // Implicitly shared copies: the worker never touches the handler's lists.
    const QStringList bTypes = blockTypes, bValues = blockValues;
    const QList<int> bMatch = blockMatchTypes;
    const QStringList aTypes = allowTypes, aValues = allowValues;
    const QList<int> aMatch = allowMatchTypes;

    QThreadPool::globalInstance()->start([=]() {
        auto results = std::make_shared<std::pair<ProcessedTargets, ProcessedTargets>>();
        results->first = buildProcessedTargets(aTypes, aValues, aMatch);
        results->second = buildProcessedTargets(bTypes, bValues, bMatch);
        results->second.allValues = bValues;
        if (!alive->load())
            return;
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [guard, serial, results]() mutable {
                if (guard)
                    guard->applyProcessed(serial, results->first, results->second);
                // The replaced lists (or a dropped result) may hold thousands of
                // strings: free them on the pool, not on the GUI thread.
                QThreadPool::globalInstance()->start([r = std::move(results)]() mutable { r.reset(); });
            },
            Qt::QueuedConnection);
    });
}

void TargetListHandler::applyProcessed(quint64 serial, ProcessedTargets &allow, ProcessedTargets &block)
{
    if (serial <= appliedSerial)
        return;
    appliedSerial = serial;
    // Swapped, so the replaced lists leave with the result and are released with it.
    for (int i = 0; i < ProcessedTargets::TypeCount; ++i) {
        std::swap(allowProcessed.lists[i], allow.lists[i]);
        std::swap(blockProcessed.lists[i], block.lists[i]);
    }
    allowProcessed.allValues.swap(allow.allValues);
    blockProcessed.allValues.swap(block.allValues);
}
