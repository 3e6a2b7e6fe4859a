#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The saved cloud password in the desktop's secret service (one entry for
// this application). Reads, writes and removals report back once the
// service has answered; nothing waits for it.
class AccountPasswordStore : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(bool ok, const QString &error)>;

    explicit AccountPasswordStore(QObject *parent = nullptr);

    // ok with the password (empty when no entry exists); not ok with the
    // reason when the secret service cannot be used or does not answer in
    // timeoutMs.
    using ReadDone = std::function<void(bool ok, const QString &password, const QString &error)>;
    void read(ReadDone done, int timeoutMs = 10000);
    void write(const QString &password, Done done);
    void remove(Done done);

    static QString serviceName();
    static QString entryKey();
};
