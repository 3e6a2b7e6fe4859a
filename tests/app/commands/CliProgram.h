#pragma once

// The real program as the command-line tests drive it: the start-up tests'
// run of build/bin/Zelmora, a wait for a primary with its plans loaded, the
// plans a settings file holds, and the folder and environment a run needs.
#include "app/ProgramRun.h"
#include "model/Plan.h"
#include "model/PlanStrings.h"
#include "support/TestDataDir.h"

#include <QCoreApplication>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

using ProgramRun::Run;

// Waits until a primary runs and answers a terminal's --list with a table
// that names the plan: its plans are loaded then. The primary's log line
// comes first, so that no terminal command becomes the primary itself.
inline bool waitUntilListed(Run &primary, const QProcessEnvironment &env, const QByteArray &planName,
                            int timeoutMs = scaledTimeout(60000))
{
    if (!primary.waitForPrimary())
        return false;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        Run list({QStringLiteral("--list")}, env);
        list.finish();
        if (list.exitCode() == 0 && list.out().contains(planName))
            return true;
        QThread::msleep(200);
    }
    return false;
}

// The instance socket a primary on that data folder listens on, as its
// folder lock names it.
inline QString instanceSocketPath(const QString &settingsDir)
{
    QFile lock(settingsDir + QStringLiteral("/com.zelmora.lock.instance"));
    if (!lock.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(lock.readAll().split('\n').value(1));
}

// "name=status" of every plan the file holds, in stored order.
inline QStringList storedPlanNames(const QString &settingsFile)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    QObject owner;
    bool imported = false;
    QStringList names;
    const QList<QVariant> items = QVariant(settings.value(QStringLiteral("Focus plan/Plans")).toStringList()).toList();
    for (const QPointer<Plan> &plan : PlanStrings::parsePlansFromStringList(items, &owner, false, imported))
        names << plan->name() + QLatin1Char('=') + Plan::planStatusToString(plan->planStatus());
    return names;
}

// A quick plan of ten minutes that minimises the windows of one class, stopped.
inline Plan *makeBlockingPlan(QObject *owner, const QString &name, const QString &windowClass)
{
    auto *plan = new Plan(owner);
    plan->setName(name);
    plan->rule()->setType(RuleTypeEnum::JustBlock);
    plan->schedule()->setStyle(scheduleStyle::Quick);
    plan->schedule()->setQuickTimeTotal(600);
    plan->setIdleTimeout(false);
    plan->setAppBlockAction(ApplicationBlockActionEnum::Minimize);
    plan->applicationsHandler()->appendTarget(true, QStringLiteral("Window Class"), windowClass);
    plan->updatePlanStatus(PlanStatusEnum::Disabled);
    return plan;
}

// A data folder, a private runtime folder and temporary folder, and a
// stand-in systemctl that records its arguments and what settings.ini held
// when it ran. The environment starts from this process's own.
struct ProgramFolder
{
    ProgramFolder(const QString &name) : data(name)
    {
        tmp = shared.filePath(QStringLiteral("tmp"));
        QDir().mkpath(tmp);
        const QString runtime = data.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        settingsDir = data.dataHome() + QStringLiteral("/Zelmora");
        settingsFile = settingsDir + QStringLiteral("/settings.ini");
        QDir().mkpath(settingsDir);

        const QString stubs = data.filePath(QStringLiteral("stubs"));
        QDir().mkpath(stubs);
        serviceLog = data.filePath(QStringLiteral("systemctl.log"));
        QFile stub(stubs + QStringLiteral("/systemctl"));
        if (stub.open(QIODevice::WriteOnly)) {
            stub.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\ncp '%2' '%1.settings'\n").arg(serviceLog, settingsFile).toUtf8());
            stub.close();
            stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }

        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PATH"), stubs + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        // The add-on socket is named after the user: this run's own.
        env.insert(QStringLiteral("USER"),
                   QStringLiteral("zelmora-cli-test-%1").arg(QCoreApplication::applicationPid()));
    }
    ~ProgramFolder() { removeInstanceMemory(); }

    bool isValid() const { return data.isValid() && shared.isValid(); }

    // The plans, written by the plan types, as the only stored settings.
    bool writePlans(const QList<Plan *> &plans) const
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Common/DisplayWatcherInfo"), false);
        settings.setValue(QStringLiteral("Focus plan/Plans"), PlanStrings::parsePlansToStringList(plans));
        settings.setValue(QStringLiteral("Migration/ShortUrlMatch"), true);
        settings.sync();
        return settings.status() == QSettings::NoError;
    }

    QByteArray serviceCalls() const
    {
        QFile log(serviceLog);
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    void removeInstanceMemory() const { ProgramRun::removeInstanceMemory(tmp); }

    TestDataDir data;
    QTemporaryDir shared;
    QString tmp;
    QString settingsDir;
    QString settingsFile;
    QString serviceLog;
    QProcessEnvironment env;
};
