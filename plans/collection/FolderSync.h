#pragma once

#include "plans/collection/FolderSyncDirection.h"

#include <QLoggingCategory>
#include <QObject>
#include <QStringList>
#include <QTime>

#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcFolderSync)

class CollectionDialogs;
class PlanListAccess;
class QSettings;

// Settings shared between computers through one folder: after each plan save
// this computer copies its settings file there (export), and it takes a newer
// shared file in place of its own (import). Not used with a cloud account.
// The main controller owns it and forwards its properties. GUI thread only.
class FolderSync : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool folderDeviceSync READ folderDeviceSync WRITE setFolderDeviceSync NOTIFY folderDeviceSyncChanged)
    Q_PROPERTY(FolderDeviceSyncDirectionEnum::Type folderDeviceSyncDirection READ folderDeviceSyncDirection WRITE
                   setFolderDeviceSyncDirection NOTIFY folderDeviceSyncDirectionChanged)
    Q_PROPERTY(bool syncButton READ syncButton WRITE setSyncButton NOTIFY syncButtonChanged)
    Q_PROPERTY(bool isControl READ isControl CONSTANT)

public:
    FolderSync(PlanListAccess *list, CollectionDialogs *dialogs, QObject *parent = nullptr);
    ~FolderSync() override;

    void setDialogs(CollectionDialogs *dialogs);
    // The stored cloud user name; the folder sync is off while one is stored.
    void setCloudUserNameSource(std::function<QString()> source) { m_cloudUserName = std::move(source); }
    void setApplicationName(const QString &name) { m_applicationName = name; }
    void setApplicationDisplayName(const QString &name) { m_applicationDisplayName = name; }
    // Raises an error the user must see (message, title).
    void setErrorHook(std::function<void(const QString &, const QString &)> hook) { m_showError = std::move(hook); }

    // Reads sync.ini and local.ini as the start-up does; true when an import is due now.
    bool readSettings();

    bool folderDeviceSync() const { return m_folderDeviceSync; }
    void setFolderDeviceSync(bool value);
    FolderDeviceSyncDirectionEnum::Type folderDeviceSyncDirection() const { return m_direction; }
    void setFolderDeviceSyncDirection(FolderDeviceSyncDirectionEnum::Type value);
    bool syncButton() const { return m_syncButton; }
    void setSyncButton(bool value);
    bool isControl() const { return m_isControl; }
    QString syncPath() const { return m_syncPath; }
    int syncPeriod() const { return m_syncPeriod; }
    const QStringList &excludedPlans() const { return m_excludedPlans; }
    int folderSyncMinute() const { return m_folderSyncMinute; }
    void setFolderSyncMinute(int minute) { m_folderSyncMinute = minute; }

    // The plan tick's question: is an import check due at this time of the internal clock?
    bool isImportDue(const QTime &now) const;

    Q_INVOKABLE bool setupSync();

public slots:
    bool exportSettings(bool isManual = false);
    bool importSettings(bool forced = false);

signals:
    void folderDeviceSyncChanged();
    void folderDeviceSyncDirectionChanged(FolderDeviceSyncDirectionEnum::Type value);
    void syncButtonChanged();

private:
    bool cloudAccountInUse() const;
    QSettings &syncSettings();
    QString sharedSettingsPath() const;

    PlanListAccess *m_list;
    CollectionDialogs *m_dialogs;
    std::function<QString()> m_cloudUserName;
    std::function<void(const QString &, const QString &)> m_showError;
    QString m_applicationName = QStringLiteral("Zelmora");
    QString m_applicationDisplayName = QStringLiteral("Zelmora");
    std::unique_ptr<QSettings> m_syncSettings;
    QString m_syncSettingsPath;

    bool m_folderDeviceSync = false;
    FolderDeviceSyncDirectionEnum::Type m_direction = FolderDeviceSyncDirectionEnum::Both;
    bool m_syncButton = false;
    bool m_isControl = false;
    QString m_syncPath;
    int m_syncPeriod = 15;
    QStringList m_excludedPlans;
    int m_folderSyncMinute = 0;
};
