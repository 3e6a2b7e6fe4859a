#include "model/PlanProtectionHandler.h"

#include "CryptKeys.h"
#include "model/ModelQml.h"
#include "model/QmlEnumHolder.h"
#include "store/base/Separators.h"
#include "store/base/SimpleCrypt.h"

#include <QJsonValue>
#include <QLoggingCategory>
#include <QRandomGenerator64>
#include <QRegularExpression>

#include <algorithm>

Q_LOGGING_CATEGORY(lcProtection, "zelmora.model.planprotectionhandler")

namespace {

// One cipher for every protection password of the process, made before main.
SimpleCrypt g_protectionCipher(CryptKeys::planKey());

const QString kUndefined = QStringLiteral("UNDEFINED");
const QString kPassword = QStringLiteral("PASSWORD");
const QString kRandom = QStringLiteral("RANDOM");
const QString kRandomPerfect = QStringLiteral("RANDOMPERFECT");
const QString kForced = QStringLiteral("FORCED");
const QString kPartnerCode = QStringLiteral("PARTNERCODE");
const QString kBuddyCode = QStringLiteral("BUDDYCODE");

bool sameWord(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A password as the plan string and the cloud object hold it: enciphered.
QString storedForm(const QString &password)
{
    return password.isEmpty() ? QString() : g_protectionCipher.encryptToString(password);
}

// The password of a stored form. Text the cipher does not recognise is a
// password stored before it was enciphered; checked here first, so reading
// logs nothing.
QString storedPassword(const QString &stored)
{
    if (stored.isEmpty())
        return QString();
    const QByteArray raw = QByteArray::fromBase64(stored.toLatin1());
    const bool cipherForm = !raw.isEmpty() && quint8(raw.at(0)) == SimpleCrypt::Version;
    const QString plain = cipherForm ? g_protectionCipher.decryptToString(stored) : QString();
    return plain.isEmpty() ? stored : plain;
}

// A saved text cut at every separator: values at even places, the
// separator after each at odd ones.
QStringList savedParts(const QString &text)
{
    static const QRegularExpression separator = [] {
        QStringList escaped;
        for (const QString &sep : Separators::all())
            escaped << QRegularExpression::escape(sep);
        return QRegularExpression(escaped.join(QLatin1Char('|')));
    }();
    QStringList parts;
    qsizetype from = 0;
    for (auto it = separator.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        parts << text.mid(from, match.capturedStart() - from) << match.captured();
        from = match.capturedEnd();
    }
    parts << text.mid(from);
    return parts;
}

} // namespace

PlanProtectionHandler::PlanProtectionHandler(QObject *parent)
    : QObject(parent)
{
    connectSignals();
}

PlanProtectionHandler::PlanProtectionHandler(const PlanProtectionHandler *other, QObject *parent)
    : QObject(parent)
{
    if (other) {
        m_type = other->m_type;
        m_password = other->m_password;
        m_randomLength = other->m_randomLength;
        m_perfectPassword = other->m_perfectPassword;
        m_allowPartnerOverride = other->m_allowPartnerOverride;
    }
    connectSignals();
}

void PlanProtectionHandler::connectSignals()
{
    // The perfect flag alone is not a change worth saving.
    connect(this, &PlanProtectionHandler::typeChanged, this, &PlanProtectionHandler::changed);
    connect(this, &PlanProtectionHandler::passwordChanged, this, &PlanProtectionHandler::changed);
    connect(this, &PlanProtectionHandler::randomLengthChanged, this, &PlanProtectionHandler::changed);
    connect(this, &PlanProtectionHandler::allowPartnerOverrideChanged, this, &PlanProtectionHandler::changed);
}

void PlanProtectionHandler::registerQml()
{
    registerQmlEnumHolder(protectionType::staticMetaObject, ModelQml::planProtectionEnumsUri, "protectionType");
}

const QString &PlanProtectionHandler::challengeAlphabet()
{
    static const QString alphabet = QStringLiteral("qwertyuopasdfghjkzxcvbnmQWERTYUPASDFGHJKZXCVBNM<>23456789!@#$%^&*()");
    return alphabet;
}

void PlanProtectionHandler::updateFrom(const PlanProtectionHandler *other)
{
    if (!other || other == this)
        return;
    const bool wasBlocked = blockSignals(true);
    setType(other->m_type);
    setPassword(other->m_password);
    setRandomLength(other->m_randomLength);
    setPerfectPassword(other->m_perfectPassword);
    setAllowPartnerOverride(other->m_allowPartnerOverride);
    blockSignals(wasBlocked);
    emit changed();
}

QString PlanProtectionHandler::checkProtection() const
{
    switch (m_type) {
    case protectionType::Password:
        return m_password;
    case protectionType::Random: {
        if (m_randomLength <= 0)
            return QString();
        const QString &alphabet = challengeAlphabet();
        QRandomGenerator *random = QRandomGenerator64::global();
        QString text;
        text.reserve(m_randomLength);
        for (int i = 0; i < m_randomLength; ++i)
            text.append(alphabet.at(int(random->generate() % quint32(alphabet.size()))));
        return text;
    }
    case protectionType::Enforced:
        return tr("Enforced");
    case protectionType::Unprotected:
        break;
    }
    return QString();
}

QString PlanProtectionHandler::typeWord() const
{
    switch (m_type) {
    case protectionType::Password: return kPassword;
    case protectionType::Random: return m_perfectPassword ? kRandomPerfect : kRandom;
    case protectionType::Enforced: return kForced;
    case protectionType::Unprotected: break;
    }
    return kUndefined;
}

void PlanProtectionHandler::applyTypeWord(const QString &word)
{
    if (sameWord(word, kPassword)) {
        setType(protectionType::Password);
    } else if (sameWord(word, kRandom)) {
        setType(protectionType::Random);
        setPerfectPassword(false);
    } else if (sameWord(word, kRandomPerfect)) {
        setType(protectionType::Random);
        setPerfectPassword(true);
    } else if (sameWord(word, kForced)) {
        setType(protectionType::Enforced);
    } else if (sameWord(word, kPartnerCode) || sameWord(word, kBuddyCode)) {
        // Older kinds of challenge, read as a random text.
        setType(protectionType::Random);
    } else {
        setType(protectionType::Unprotected);
    }
}

QString PlanProtectionHandler::save() const
{
    return typeWord() + Separators::LVL_PROTECTION + storedForm(m_password) + Separators::LVL_PROTECTION
        + QString::number(m_randomLength);
}

void PlanProtectionHandler::load(const QString &data)
{
    if (data.isEmpty())
        return;
    const QStringList parts = Separators::split(data, Separators::LVL_PROTECTION);
    const auto part = [&parts](int i) { return i < parts.size() ? parts.at(i) : QString(); };

    applyTypeWord(part(0));

    setPassword(storedPassword(part(1)));

    setStoredRandomLength(part(2).toInt());
}

bool PlanProtectionHandler::sameSavedText(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QStringList left = savedParts(a);
    const QStringList right = savedParts(b);
    if (left.size() != right.size())
        return false;
    for (qsizetype i = 0; i < left.size(); ++i) {
        if (left.at(i) == right.at(i))
            continue;
        // Odd parts are separators; a value part may be a password.
        if (i % 2 == 1 || storedPassword(left.at(i)) != storedPassword(right.at(i)))
            return false;
    }
    return true;
}

void PlanProtectionHandler::setStoredRandomLength(int value)
{
    const int length = std::clamp(value, 0, maxRandomLength);
    if (length != value)
        qCWarning(lcProtection).noquote() << QStringLiteral("Random challenge length %1 is out of range 0 to %2; %3 is used.")
                                                 .arg(value)
                                                 .arg(maxRandomLength)
                                                 .arg(length);
    setRandomLength(length);
}

void PlanProtectionHandler::saveParseServer(const QString &prefix, QJsonObject &json) const
{
    json.insert(prefix + QStringLiteral("Type"), typeWord());
    json.insert(prefix + QStringLiteral("TypeV2"), int(m_type));
    json.insert(prefix + QStringLiteral("PerfectV2"), m_perfectPassword);
    // Never in the clear: the account's copy holds what the plan string holds.
    json.insert(prefix + QStringLiteral("Pwd"), storedForm(m_password));
    json.insert(prefix + QStringLiteral("RndLen"), m_randomLength);
    json.insert(prefix + QStringLiteral("PartnerOverride"), m_allowPartnerOverride);
}

void PlanProtectionHandler::loadParseServer(const QString &prefix, const QJsonObject &json, bool isTemplate)
{
    const QString word = json.value(prefix + QStringLiteral("Type")).toString();

    if (isTemplate) {
        m_loadedTypeV2 = false;
        // A template never carries a password: any protection becomes a short random text.
        if (!word.isEmpty() && !sameWord(word, kUndefined)) {
            setType(protectionType::Random);
            setPerfectPassword(false);
            setPassword(QString());
            setRandomLength(8);
        } else {
            setType(protectionType::Unprotected);
            setPassword(QString());
            setRandomLength(0);
        }
        return;
    }

    const QJsonValue typeV2 = json.value(prefix + QStringLiteral("TypeV2"));
    m_loadedTypeV2 = !typeV2.isUndefined() && !typeV2.isNull();
    if (m_loadedTypeV2) {
        setType(protectionType::Type(typeV2.toInt()));
        setPerfectPassword(json.value(prefix + QStringLiteral("PerfectV2")).toBool(false));
    } else {
        applyTypeWord(word);
    }
    setPassword(storedPassword(json.value(prefix + QStringLiteral("Pwd")).toString()));
    setStoredRandomLength(json.value(prefix + QStringLiteral("RndLen")).toInt(0));
    const QJsonValue override = json.value(prefix + QStringLiteral("PartnerOverride"));
    setAllowPartnerOverride(override.isUndefined() || override.isNull() ? true : override.toBool());
}

void PlanProtectionHandler::setType(protectionType::Type value)
{
    if (m_type == value)
        return;
    m_type = value;
    emit typeChanged(value);
}

void PlanProtectionHandler::setPassword(const QString &value)
{
    if (m_password == value)
        return;
    m_password = value;
    emit passwordChanged(value);
}

void PlanProtectionHandler::setRandomLength(int value)
{
    if (m_randomLength == value)
        return;
    m_randomLength = value;
    emit randomLengthChanged(value);
}

void PlanProtectionHandler::setPerfectPassword(bool value)
{
    if (m_perfectPassword == value)
        return;
    m_perfectPassword = value;
    emit perfectPasswordChanged(value);
}

void PlanProtectionHandler::setAllowPartnerOverride(bool value)
{
    if (m_allowPartnerOverride == value)
        return;
    m_allowPartnerOverride = value;
    emit allowPartnerOverrideChanged(value);
}
