#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The saved cloud password in the desktop's secret service (one entry for
// this application). Reads wait for the answer; writes and removals report
// back once the service has confirmed them.
class AccountPasswordStore : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(bool ok, const QString &error)>;

    explicit AccountPasswordStore(QObject *parent = nullptr);

    // True with the password (empty when no entry exists); false with the
    // reason when the secret service cannot be used.
    bool read(QString *password, QString *error, int timeoutMs = 10000);
    void write(const QString &password, Done done);
    void remove(Done done);

    static QString serviceName();
    static QString entryKey();
};
