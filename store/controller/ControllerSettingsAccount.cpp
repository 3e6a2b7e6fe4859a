#include "platform/base/PrivateFiles.h"
#include "store/base/SimpleCrypt.h"
#include "store/controller/AccountPasswordStore.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"

#include "CryptKeys.h"

#include <QPointer>
#include <QSettings>

#include <utility>

namespace {
const QString kUsername = QStringLiteral("Username");
const QString kLegacyPassword = QStringLiteral("Password");
const QString kUserObjectId = QStringLiteral("UserObjectId");
const QString kDeviceObjectId = QStringLiteral("DeviceObjectId");
const QString kLockedMode = QStringLiteral("LockedMode");
const QString kWorkingDays = QStringLiteral("WorkingDaysOfWeek");
const QString kWorkingStart = QStringLiteral("WorkingStartTime");
const QString kWorkingEnd = QStringLiteral("WorkingEndTime");

// Reads the passwords that earlier releases kept in the file.
SimpleCrypt &accountCipher()
{
    static SimpleCrypt cipher(CryptKeys::accountKey());
    return cipher;
}

int intValue(const QSettings *file, const QString &key, int absent)
{
    const QVariant v = file->value(key);
    if (!v.isValid())
        return absent;
    bool ok = false;
    const int n = v.toString().toInt(&ok);
    return ok ? n : 0;
}

// The account file names this user on the cloud: others may not read it.
// A rewrite keeps the rights the file already has.
void syncPrivately(QSettings *file)
{
    file->sync();
    PrivateFiles::keepPrivate(file->fileName());
}
} // namespace

void ControllerSettings::loadCloudAccount()
{
    delete m_parseFile;
    m_parseFile = new QSettings(SettingsManager::PARSE_PATH + SettingsManager::getParseFileName(), QSettings::IniFormat, this);
    if (!m_passwordStore)
        m_passwordStore = new AccountPasswordStore(this);

    m_parseServerUsername = m_parseFile->value(kUsername).toString();
    readPassword();
    m_userObjectId = m_parseFile->value(kUserObjectId).toString();
    m_deviceObjectId = m_parseFile->value(kDeviceObjectId).toString();

    m_parseServerLockedMode = m_parseFile->value(kLockedMode, false).toBool();
    qCInfo(lcControllerSettings).noquote() << "[Settings] ParseServerLockedMode:"
                                           << (m_parseServerLockedMode ? "ENABLED" : "disabled");

    m_workingDaysOfWeek = intValue(m_parseFile, kWorkingDays, 127);
    if (m_workingDaysOfWeek == 0)
        setParseServerWorkingDaysOfWeek(127);
    m_workingStartTime = intValue(m_parseFile, kWorkingStart, 0);
    m_workingEndTime = intValue(m_parseFile, kWorkingEnd, 1440);
    if (m_workingEndTime == 0)
        setParseServerWorkingEndTime(1440);
}

void ControllerSettings::readPassword()
{
    // The secret service answers when it answers: the password arrives
    // later, and a newer read or a password set meanwhile wins over it.
    const QString legacy = m_parseFile->value(kLegacyPassword).toString();
    const quint64 read = ++m_passwordRead;
    m_passwordReadPending = true;
    m_passwordStore->read([this, read, legacy](bool reachable, const QString &stored, const QString &error) {
        if (read == m_passwordRead && m_passwordReadPending)
            passwordRead(reachable, stored, error, legacy);
    });
}

void ControllerSettings::passwordRead(bool reachable, const QString &stored, const QString &error, const QString &legacy)
{
    m_passwordReadPending = false;
    m_passwordStoreError = reachable ? QString() : error;
    const QString before = m_parseServerPassword;

    if (!legacy.isEmpty()) {
        // Moved into the secret service; the key goes only once the service
        // has the new entry.
        m_parseServerPassword = accountCipher().decryptToString(legacy);
        if (m_parseServerPassword.isEmpty()) {
            qCWarning(lcControllerSettings) << "The saved cloud password of an earlier release cannot be read; logged out.";
        } else if (reachable) {
            storePassword(m_parseServerPassword, true);
        } else {
            qCWarning(lcControllerSettings).noquote()
                << "The secret service is not available (" + error + "); the saved cloud password stays where an earlier release put it.";
        }
    } else {
        m_parseServerPassword = stored;
        if (!reachable && !m_parseServerUsername.isEmpty()) {
            qCWarning(lcControllerSettings).noquote()
                << "The secret service is not available (" + error + "); the saved cloud login cannot be used, so the cloud account stays logged out.";
        } else if (!reachable) {
            // No login is saved: there is nothing the service would have held.
            qCInfo(lcControllerSettings).noquote() << "The secret service is not available (" + error + ").";
        }
    }
    if (m_parseServerPassword != before)
        emit parseServerPasswordChanged();
    emit parseServerPasswordLoaded();
}

void ControllerSettings::storePassword(const QString &password, bool removeLegacyAfter)
{
    QPointer<ControllerSettings> self(this);
    QPointer<QSettings> file(m_parseFile);
    auto done = [self, file, removeLegacyAfter, empty = password.isEmpty()](bool ok, const QString &error) {
        if (!self)
            return;
        if (!ok) {
            self->m_passwordStoreError = error;
            qCWarning(lcControllerSettings).noquote()
                << (empty ? "The saved cloud password could not be removed from the secret service: "
                          : "The cloud password could not be saved in the secret service, so the login is kept for this run only: ")
                       + error;
            return;
        }
        self->m_passwordStoreError.clear();
        if (removeLegacyAfter && file && file->contains(kLegacyPassword)) {
            file->remove(kLegacyPassword);
            file->sync();
            qCInfo(lcControllerSettings) << "The saved cloud password moved into the secret service.";
        }
    };
    if (password.isEmpty())
        m_passwordStore->remove(done);
    else
        m_passwordStore->write(password, done);
}

void ControllerSettings::setParseServerUsername(const QString &value)
{
    if (m_parseServerUsername == value)
        return;
    m_parseServerUsername = value;
    if (m_parseFile) {
        m_parseFile->setValue(kUsername, value);
        syncPrivately(m_parseFile);
    }
    emit parseServerUsernameChanged();
}

void ControllerSettings::setParseServerPassword(const QString &value)
{
    // A password set while the saved one is still being read replaces it,
    // in the secret service too, even when it equals what is known so far.
    const bool replacesRead = std::exchange(m_passwordReadPending, false);
    const bool changed = m_parseServerPassword != value;
    if (!changed && !replacesRead)
        return;
    m_parseServerPassword = value;
    if (m_passwordStore) {
        // A logout must not leave an old copy that would log in again.
        if (value.isEmpty() && m_parseFile && m_parseFile->contains(kLegacyPassword)) {
            m_parseFile->remove(kLegacyPassword);
            syncPrivately(m_parseFile);
        }
        storePassword(value, true);
    }
    if (changed)
        emit parseServerPasswordChanged();
}

void ControllerSettings::setParseServerLockedMode(bool value)
{
    if (m_parseServerLockedMode == value)
        return;
    m_parseServerLockedMode = value;
    if (m_parseFile) {
        m_parseFile->setValue(kLockedMode, value);
        syncPrivately(m_parseFile);
    }
    emit parseServerLockedModeChanged();
}

#define ZC_ACCOUNT_SETTER(Name, T, member, key)                                                          \
    void ControllerSettings::setParseServer##Name(T value)                                               \
    {                                                                                                    \
        if (member == value)                                                                             \
            return;                                                                                      \
        member = value;                                                                                  \
        if (m_parseFile) {                                                                               \
            m_parseFile->setValue(key, value);                                                           \
            syncPrivately(m_parseFile);                                                                  \
        }                                                                                                \
    }

ZC_ACCOUNT_SETTER(UserObjectId, const QString &, m_userObjectId, kUserObjectId)
ZC_ACCOUNT_SETTER(DeviceObjectId, const QString &, m_deviceObjectId, kDeviceObjectId)
ZC_ACCOUNT_SETTER(WorkingDaysOfWeek, const int &, m_workingDaysOfWeek, kWorkingDays)
ZC_ACCOUNT_SETTER(WorkingStartTime, const int &, m_workingStartTime, kWorkingStart)
ZC_ACCOUNT_SETTER(WorkingEndTime, const int &, m_workingEndTime, kWorkingEnd)
