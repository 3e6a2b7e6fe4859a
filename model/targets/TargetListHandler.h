#pragma once

#include "model/targets/TargetMatchLists.h"

#include <QJsonObject>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <atomic>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcTargetListHandler)

// A process name and path made ready once for the process test of many
// lists: the plan tick tests every running process against every plan.
struct PreparedProcess
{
    PreparedProcess(const QString &processName, const QString &processPath);

    MatchValue name;
    MatchValue path; // with forward slashes
    QString rawPath;
    // Never blocked by any list (no name, this program, a critical system process).
    bool exempt = false;
};

// What one plan blocks and allows of one kind of target (applications or
// websites), or one predefined target group. Edited on the GUI thread; every
// change rebuilds the match lists on the global thread pool.
class TargetListHandler : public QObject
{
    Q_OBJECT

public:
    explicit TargetListHandler(QObject *parent = nullptr);
    TargetListHandler(const QString &name, QObject *parent);
    TargetListHandler(const TargetListHandler *other, QObject *parent);
    ~TargetListHandler() override;

    void updateFrom(const TargetListHandler *other);

    Q_INVOKABLE QString getName() const;
    Q_INVOKABLE void setName(const QString &name);

    Q_INVOKABLE bool appendTarget(bool isBlock, const QString &type, const QString &value, int matchType);
    Q_INVOKABLE bool appendTarget(bool isBlock, const QString &type, const QString &value);
    Q_INVOKABLE bool isTargetTooBroad(const QString &pattern, int matchType) const;
    Q_INVOKABLE bool appendTargets(bool isBlock, const QVariantList &targetsVariant);
    Q_INVOKABLE void setMatchType(bool isBlock, int index, int matchType);
    Q_INVOKABLE int getMatchType(bool isBlock, int index) const;
    Q_INVOKABLE void updateTarget(bool isBlock, int index, const QString &type, const QString &value);
    Q_INVOKABLE QString getTargetName(bool isBlock, int index) const;
    Q_INVOKABLE QString getTargetType(bool isBlock, int index) const;
    Q_INVOKABLE int getTargetListCount(bool isBlock) const;
    Q_INVOKABLE int find(bool isBlock, const QString &type, const QString &value) const;
    Q_INVOKABLE void setListEnabled(bool isBlock, bool enabled);
    Q_INVOKABLE bool getListEnabled(bool isBlock) const;
    Q_INVOKABLE void removeTarget(bool isBlock, int index);

    // Target-list string.
    QString saveData() const;
    QString generateTargetList() const;
    void loadData(const QString &data);
    void processTargetList(const QStringList &entries, int toAllow);

    // The handler's part of a plan's cloud object, under keys beginning with prefix.
    void saveDataParseServer(const QString &prefix, QJsonObject &json) const;
    void loadDataParseServer(const QString &prefix, const QJsonObject &json);

    static int defaultMatchType(const QString &type);
    static void upgradeDefaultMatchTypes(TargetListHandler *handler);
    static QString cleanUrl(QString url);
    static QString wildcardToRegEx(QString pattern);
    // The value with the short-message network's retired domain named by its present one.
    static QString withCurrentDomains(QString value);

    // Matchers: true when the data passes; on false the reason is written.
    bool isProcessPassed(const QString &processName, const QString &processPath, QString &reason) const;
    bool isProcessPassed(const PreparedProcess &process, QString &reason) const;
    bool isAppNamePassed(const QString &appName, QString &reason) const;
    bool isAppSignaturePassed(const QString &signature, const QString &appName, QString &reason) const;
    bool isTitlePassed(const QString &windowTitle, const QString &appName, QString &reason) const;
    bool isTitleWhite(const QString &windowTitle, const QString &appName, QString &reason) const;
    bool isClassPassed(const QString &windowClass, QString &reason) const;
    // The same on values made ready once for the lists of many plans.
    bool isAppNamePassed(const MatchValue &appName, QString &reason) const;
    bool isAppSignaturePassed(const MatchValue &signature, const MatchValue &appName, QString &reason) const;
    bool isTitlePassed(const MatchValue &windowTitle, const MatchValue &appName, QString &reason) const;
    bool isTitleWhite(const MatchValue &windowTitle, const MatchValue &appName, QString &reason) const;
    bool isClassPassed(const MatchValue &windowClass, QString &reason) const;
    bool isLocationPassed(const QString &processName, const QString &windowTitle, const QString &folder,
                          const QString &windowClass, QString &reason) const;
    // What the matchers read: it changes with every change of the match lists
    // or their switches, and never repeats across handlers.
    struct MatchState {
        quint64 instance = 0;
        quint64 serial = 0;
        bool block = false;
        bool allow = false;
        friend bool operator==(const MatchState &, const MatchState &) = default;
    };
    MatchState matchState() const { return {instanceId, appliedSerial, blockEnabled, allowEnabled}; }

    bool isWebsitePassed(const QString &url, const QString &title, bool judgeEmptyUrl, QString &reason) const;
    bool isWebsiteWhite(const QString &url) const;
    bool isClipboardPassed(const QString &text) const;

signals:
    void changed();

private slots:
    void preprocessTargets();

private:
    void connectBuild();
    bool containsKey(bool isBlock, const TargetKey &key) const;
    void appendEntry(bool isBlock, const QString &type, const QString &value, int matchType);
    void applyProcessed(quint64 serial, ProcessedTargets &allow, ProcessedTargets &block);
    bool isExemptPage(const QString &address, const QString &title) const;

    QString name;
    bool blockEnabled = false;
    bool allowEnabled = false;
    QStringList blockTypes;
    QList<int> blockMatchTypes;
    QStringList blockValues;
    QStringList allowTypes;
    QList<int> allowMatchTypes;
    QStringList allowValues;
    QSet<TargetKey> blockKeys;
    QSet<TargetKey> allowKeys;
    ProcessedTargets allowProcessed;
    ProcessedTargets blockProcessed;
    QTimer preprocessTimer;
    std::shared_ptr<std::atomic_bool> aliveFlag;

    // Builds may overlap; each is numbered and a result older than the one
    // in place is dropped, so a stale build never replaces a newer list.
    quint64 buildSerial = 0;
    quint64 appliedSerial = 0;
    const quint64 instanceId = nextInstanceId();

    static quint64 nextInstanceId();
};
