#include "store/controller/AccountPasswordStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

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

bool AccountPasswordStore::read(QString *password, QString *error, int timeoutMs)
{
    auto *job = new QKeychain::ReadPasswordJob(serviceName(), this);
    job->setAutoDelete(false);
    job->setInsecureFallback(false); // never a plain-text file instead
    job->setKey(entryKey());

    QEventLoop loop;
    bool finished = false;
    connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec();

    bool ok = false;
    if (!finished) {
        *error = QStringLiteral("the secret service did not answer");
    } else if (job->error() == QKeychain::NoError) {
        *password = job->textData();
        ok = true;
    } else if (job->error() == QKeychain::EntryNotFound) {
        password->clear();
        ok = true;
    } else {
        *error = job->errorString();
    }
    if (finished) {
        job->deleteLater();
    } else {
        // The service may still answer: the job lives on its own until it does,
        // since deleting a running job leaves the answer to a freed object.
        job->setParent(nullptr);
        connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
    }
    return ok;
}

void AccountPasswordStore::write(const QString &password, Done done)
{
    auto *job = new QKeychain::WritePasswordJob(serviceName(), this);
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
    auto *job = new QKeychain::DeletePasswordJob(serviceName(), this);
    job->setInsecureFallback(false);
    job->setKey(entryKey());
    connect(job, &QKeychain::Job::finished, this, [job, done] {
        const bool ok = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
        if (done)
            done(ok, job->errorString());
    });
    job->start();
}
