#include "store/controller/AccountPasswordStore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <memory>
#include <utility>

AccountPasswordStore::AccountPasswordStore(QObject *parent)
    : QObject(parent)
{
}

QString AccountPasswordStore::serviceName()
{
    const QString app = QCoreApplication::applicationName();
    return app.isEmpty() ? QStringLiteral("Zelmora") : app;
}

QString AccountPasswordStore::entryKey() { return QStringLiteral("cloud-account-password"); }

// The jobs have no parent and delete themselves once answered: the secret
// service's late answer calls back into its job, which must still be there
// when the store has gone. The store's connections go with the store.
void AccountPasswordStore::read(ReadDone done, int timeoutMs)
{
    auto *job = new QKeychain::ReadPasswordJob(serviceName());
    job->setInsecureFallback(false); // never a plain-text file instead
    job->setKey(entryKey());

    // Whichever comes first, the answer or the time-out, reports; the
    // other finds the report made.
    auto report = std::make_shared<ReadDone>(std::move(done));
    auto *timer = new QTimer(job);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [report] {
        if (ReadDone d = std::exchange(*report, nullptr))
            d(false, QString(), QStringLiteral("the secret service did not answer"));
    });
    connect(job, &QKeychain::Job::finished, this, [job, report] {
        ReadDone d = std::exchange(*report, nullptr);
        if (!d)
            return;
        if (job->error() == QKeychain::NoError)
            d(true, job->textData(), QString());
        else if (job->error() == QKeychain::EntryNotFound)
            d(true, QString(), QString());
        else
            d(false, QString(), job->errorString());
    });
    timer->start(timeoutMs);
    job->start();
}

void AccountPasswordStore::write(const QString &password, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(serviceName());
    job->setInsecureFallback(false);
    job->setKey(entryKey());
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [job, done] {
        if (done)
            done(job->error() == QKeychain::NoError, job->errorString());
    });
    job->start();
}

void AccountPasswordStore::remove(Done done)
{
    auto *job = new QKeychain::DeletePasswordJob(serviceName());
    job->setInsecureFallback(false);
    job->setKey(entryKey());
    connect(job, &QKeychain::Job::finished, this, [job, done] {
        const bool ok = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        if (done)
            done(ok, job->errorString());
    });
    job->start();
}
