#include "PlanDigests.h"

#include "SettingsFiles.h"

#include "model/PlanStrings.h"
#include "platform/base/PrivateFiles.h"
#include "store/base/Separators.h"

#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSettings>

#include <algorithm>

namespace PlanDigests {

namespace {

const QString kGroup = QStringLiteral("Integrity");
const QString kGeneration = QStringLiteral("Integrity/Generation");
const QString kProtection = QStringLiteral("Integrity/Protection");
const QString kDigests = QStringLiteral("Integrity/Digests");
const QString kHeld = QStringLiteral("Integrity/Held");
const QString kSeal = QStringLiteral("Integrity/Seal");
constexpr int kKeyBytes = 32;

QMutex g_keysMutex;
QHash<QString, QByteArray> g_keys; // folder -> key

QByteArray mac(const QByteArray &data, const QByteArray &key)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256).toHex();
}

QByteArray sealOf(const Record &record, const QByteArray &key)
{
    QStringList ids = record.digests.keys();
    std::sort(ids.begin(), ids.end());
    QByteArray text = "zelmora plan digests 1\n" + QByteArray::number(record.generation) + '\n'
        + (record.protectionOn ? "1\n" : "0\n");
    for (const QString &id : std::as_const(ids))
        text += id.toUtf8() + ' ' + record.digests.value(id) + '\n';
    return mac(text, key);
}

// "uuid digest" lines, as both forms store them.
void readDigestLines(const QStringList &lines, Record &record)
{
    for (const QString &line : lines) {
        const qsizetype space = line.lastIndexOf(QLatin1Char(' '));
        if (space > 0)
            record.digests.insert(line.left(space), line.mid(space + 1).toLatin1());
    }
}

QStringList digestLines(const Record &record)
{
    QStringList lines;
    for (auto it = record.digests.cbegin(); it != record.digests.cend(); ++it)
        lines << it.key() + QLatin1Char(' ') + QString::fromLatin1(it.value());
    std::sort(lines.begin(), lines.end());
    return lines;
}

QHash<QString, QString> byId(const QStringList &planStrings)
{
    QHash<QString, QString> plans;
    for (const QString &text : planStrings)
        plans.insert(planIdOf(text), text);
    return plans;
}

} // namespace

QString planIdOf(const QString &planString)
{
    return Separators::split(planString, Separators::SUB).value(0);
}

QString keyPath(const QString &folder)
{
    return QDir::cleanPath(folder) + QStringLiteral("/plandigest.key");
}

QByteArray key(const QString &folder, bool create)
{
    QMutexLocker locker(&g_keysMutex);
    const QString path = keyPath(folder);
    if (const auto it = g_keys.constFind(path); it != g_keys.cend()) {
        // Taken away while the program runs: put back, or nothing written
        // from now on could be checked at the next start.
        if (create && SettingsFiles::pathIsFree(path))
            SettingsFiles::writeAtomically(path, it.value().toHex() + '\n', nullptr, true);
        return it.value();
    }
    if (SettingsFiles::isOwnRegularFile(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray stored = QByteArray::fromHex(file.readAll().trimmed());
            if (stored.size() == kKeyBytes) {
                g_keys.insert(path, stored);
                return stored;
            }
        }
    }
    if (!create || !SettingsFiles::pathIsFree(path))
        return QByteArray();
    QByteArray made(kKeyBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(made.data()), kKeyBytes / int(sizeof(quint32)));
    PrivateFiles::makePrivateFolder(folder);
    if (!SettingsFiles::writeAtomically(path, made.toHex() + '\n', nullptr, true))
        return QByteArray();
    g_keys.insert(path, made);
    return made;
}

void forgetKeys()
{
    QMutexLocker locker(&g_keysMutex);
    g_keys.clear();
}

QByteArray digestOf(const QString &planString, const QByteArray &key)
{
    return mac("plan\n" + planString.toUtf8(), key);
}

Record make(const QStringList &planStrings, quint64 generation, bool protectionOn, const QByteArray &key)
{
    Record record;
    record.generation = generation;
    record.protectionOn = protectionOn;
    for (const QString &text : planStrings) {
        if (!PlanStrings::isProtectedPlanString(text))
            continue;
        const QString id = planIdOf(text);
        // The first of a uuid is the plan the reader keeps.
        if (record.digests.contains(id))
            continue;
        record.digests.insert(id, digestOf(text, key));
        record.held.insert(id, text);
    }
    record.seal = sealOf(record, key);
    return record;
}

bool isAuthentic(const Record &record, const QByteArray &key)
{
    return record.isPresent() && !key.isEmpty() && sealOf(record, key) == record.seal;
}

bool describes(const Record &record, const QStringList &planStrings, const QByteArray &key)
{
    if (!isAuthentic(record, key))
        return false;
    const QHash<QString, QString> plans = byId(planStrings);
    for (auto it = record.digests.cbegin(); it != record.digests.cend(); ++it) {
        if (!plans.contains(it.key()) || digestOf(plans.value(it.key()), key) != it.value())
            return false;
    }
    qsizetype protectedPlans = 0;
    for (const QString &text : plans) {
        if (PlanStrings::isProtectedPlanString(text))
            ++protectedPlans;
    }
    return protectedPlans == record.digests.size();
}

void write(QSettings &settings, const Record &record)
{
    settings.remove(kGroup);
    settings.setValue(kGeneration, QString::number(record.generation));
    settings.setValue(kProtection, record.protectionOn ? 1 : 0);
    settings.setValue(kDigests, digestLines(record));
    // Encoded, so that an edit of the plan list's words never meets them.
    QStringList held;
    for (const QString &text : record.held)
        held << QString::fromLatin1(text.toUtf8().toBase64());
    std::sort(held.begin(), held.end());
    settings.setValue(kHeld, held);
    settings.setValue(kSeal, QString::fromLatin1(record.seal));
}

Record read(const QSettings &settings)
{
    Record record;
    if (!settings.contains(kSeal))
        return record;
    record.generation = settings.value(kGeneration).toString().toULongLong();
    record.protectionOn = settings.value(kProtection).toInt() != 0;
    const QVariant digests = settings.value(kDigests);
    readDigestLines(digests.typeId() == QMetaType::QString ? QStringList{digests.toString()} : digests.toStringList(), record);
    const QVariant held = settings.value(kHeld);
    for (const QString &encoded : held.typeId() == QMetaType::QString ? QStringList{held.toString()} : held.toStringList()) {
        const QString text = QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1()));
        record.held.insert(planIdOf(text), text);
    }
    record.seal = settings.value(kSeal).toString().toLatin1();
    return record;
}

Record read(const QString &settingsFile)
{
    if (!QFile::exists(settingsFile))
        return Record();
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return read(settings);
}

bool writeBeside(const QString &path, const Record &record)
{
    QByteArray text = QByteArray::number(record.generation) + ' ' + (record.protectionOn ? "1 " : "0 ") + record.seal + '\n';
    for (const QString &line : digestLines(record))
        text += line.toUtf8() + '\n';
    return SettingsFiles::writeAtomically(path, text, nullptr, true);
}

Record readBeside(const QString &path)
{
    Record record;
    if (!SettingsFiles::isOwnRegularFile(path))
        return record;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return record;
    const QList<QByteArray> head = file.readLine().trimmed().split(' ');
    if (head.size() != 3)
        return record;
    record.generation = head.at(0).toULongLong();
    record.protectionOn = head.at(1) != "0";
    QStringList lines;
    while (!file.atEnd())
        lines << QString::fromUtf8(file.readLine().trimmed());
    readDigestLines(lines, record);
    record.seal = head.at(2);
    return record;
}

} // namespace PlanDigests
