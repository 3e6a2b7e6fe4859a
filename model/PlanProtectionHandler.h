#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// Kinds of protection.
class protectionType
{
    Q_GADGET
public:
    enum Type : int {
        Unprotected = 0,
        Password = 1,
        Random = 2,
        Enforced = 3,
    };
    Q_ENUM(Type)
};

// One protection setting: how hard it is to undo something. A plan owns six,
// the settings controller one (the main window's master password).
class PlanProtectionHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(protectionType::Type type READ type WRITE setType RESET resetType NOTIFY typeChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword RESET resetPassword NOTIFY passwordChanged)
    Q_PROPERTY(int randomLength READ randomLength WRITE setRandomLength RESET resetRandomLength NOTIFY randomLengthChanged)
    Q_PROPERTY(bool perfectPassword READ perfectPassword WRITE setPerfectPassword RESET resetPerfectPassword NOTIFY perfectPasswordChanged)
    Q_PROPERTY(bool allowPartnerOverride READ allowPartnerOverride WRITE setAllowPartnerOverride RESET resetAllowPartnerOverride NOTIFY allowPartnerOverrideChanged)

public:
    explicit PlanProtectionHandler(QObject *parent = nullptr);
    PlanProtectionHandler(const PlanProtectionHandler *other, QObject *parent);

    static void registerQml();

    // The longest random challenge the screens offer; a stored length beyond
    // it (or below 0) is read as the nearest length in range.
    static constexpr int maxRandomLength = 2000;

    // The 67 characters a random challenge is drawn from (no i, l, I, L, O, 0 or 1).
    static const QString &challengeAlphabet();

    void updateFrom(const PlanProtectionHandler *other);

    // The text the user must type; empty means unprotected.
    Q_INVOKABLE QString checkProtection() const;

    // Protection string: type word, enciphered password, random length.
    QString save() const;
    void load(const QString &data);

    // Whether two saved texts holding passwords (protection strings, plan
    // strings) say the same: the cipher starts every password differently,
    // so passwords are compared by what they decipher to.
    static bool sameSavedText(const QString &a, const QString &b);

    void saveParseServer(const QString &prefix, QJsonObject &json) const;
    void loadParseServer(const QString &prefix, const QJsonObject &json, bool isTemplate);
    // Whether the last loadParseServer found a numbered type (objects written
    // before the numbered type carry only the word).
    bool loadedTypeV2() const { return m_loadedTypeV2; }

    protectionType::Type type() const { return m_type; }
    void setType(protectionType::Type value);
    void resetType() { setType(protectionType::Unprotected); }
    QString password() const { return m_password; }
    void setPassword(const QString &value);
    void resetPassword() { setPassword(QString()); }
    int randomLength() const { return m_randomLength; }
    void setRandomLength(int value);
    void resetRandomLength() { setRandomLength(0); }
    bool perfectPassword() const { return m_perfectPassword; }
    void setPerfectPassword(bool value);
    void resetPerfectPassword() { setPerfectPassword(false); }
    bool allowPartnerOverride() const { return m_allowPartnerOverride; }
    void setAllowPartnerOverride(bool value);
    void resetAllowPartnerOverride() { setAllowPartnerOverride(true); }

signals:
    void typeChanged(protectionType::Type value);
    void passwordChanged(const QString &value);
    void randomLengthChanged(int value);
    void perfectPasswordChanged(bool value);
    void allowPartnerOverrideChanged(bool value);
    void changed();

private:
    void connectSignals();
    QString typeWord() const;
    // Sets type (and the perfect flag for the random words) from a stored word.
    void applyTypeWord(const QString &word);
    // A length read from a stored string, file or cloud object.
    void setStoredRandomLength(int value);

    protectionType::Type m_type = protectionType::Unprotected;
    QString m_password;
    int m_randomLength = 0;
    bool m_perfectPassword = false;
    bool m_allowPartnerOverride = true;
    bool m_loadedTypeV2 = false;
};
