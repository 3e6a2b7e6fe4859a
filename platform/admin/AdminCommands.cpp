#include "AdminCommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcAdmin, "zelmora.platform.admin.admincommands")

namespace {

QString exitStatusName(QProcess::ExitStatus status)
{
    return QString::fromLatin1(QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(status));
}

// Whether a finished child succeeded; a child that never started did not.
bool succeeded(const QProcess &process, bool started)
{
    return started && process.error() != QProcess::FailedToStart && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Runs a program with administrator rights through pkexec, as an argument
// list: no shell ever sees the folder's name. Returns at once; done follows
// when the user has answered the password prompt and the program ended.
void runPkexecWithGuiPrompt(const QString &program, const QStringList &arguments, const QString &description,
                            QObject *context, std::function<void(bool)> done)
{
    qCInfo(lcAdmin).noquote() << "runPkexecWithGuiPrompt: Attempting to" << description;
    qCInfo(lcAdmin) << "runPkexecWithGuiPrompt: Full command is:" << QStringLiteral("pkexec") << program << arguments;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    for (const char *name : {"DISPLAY", "XAUTHORITY"}) {
        const QString key = QString::fromLatin1(name);
        if (!env.contains(key))
            env.insert(key, qEnvironmentVariable(name));
    }
    auto *process = new QProcess(context);
    process->setProcessEnvironment(env);
    const auto finish = [process, description, done](bool started) {
        process->deleteLater();
        if (!succeeded(*process, started)) {
            qCInfo(lcAdmin).noquote() << "runPkexecWithGuiPrompt:" << description << "failed!";
            qCInfo(lcAdmin).noquote() << "runPkexecWithGuiPrompt: Exit Code:" << process->exitCode()
                                      << "Exit Status:" << exitStatusName(process->exitStatus());
            const QString error = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
            const QString output = QString::fromLocal8Bit(process->readAllStandardOutput()).trimmed();
            if (!started)
                qCWarning(lcAdmin) << "runPkexecWithGuiPrompt: cannot start pkexec:" << process->errorString();
            if (!error.isEmpty())
                qCWarning(lcAdmin).noquote() << "runPkexecWithGuiPrompt: Stderr:" << error;
            if (!output.isEmpty())
                qCWarning(lcAdmin).noquote() << "runPkexecWithGuiPrompt: Stdout:" << output;
            done(false);
            return;
        }
        qCInfo(lcAdmin).noquote() << "runPkexecWithGuiPrompt:" << description << "succeeded.";
        done(true);
    };
    QObject::connect(process, &QProcess::finished, process, [finish] { finish(true); });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    process->start(QStringLiteral("pkexec"), QStringList{program} + arguments);
    process->closeWriteChannel();
}

} // namespace

AdminCommands::AdminCommands(QObject *parent)
    : QObject(parent)
    , m_protectUninstall([] { return false; })
{
}

void AdminCommands::setProtectUninstallSetting(std::function<bool()> setting)
{
    m_protectUninstall = setting ? std::move(setting) : [] { return false; };
}

QString AdminCommands::installationFolder() const
{
    return m_installationFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_installationFolder;
}

QString AdminCommands::getCurrentUsername()
{
    if (const passwd *pw = getpwuid(getuid()))
        return QString::fromUtf8(pw->pw_name);
    return qEnvironmentVariable("USER");
}

bool AdminCommands::isAppImmutableLinux(const QString &path)
{
    qCInfo(lcAdmin) << "isAppImmutableLinux: Checking directory:" << path;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qCInfo(lcAdmin) << "isAppImmutableLinux: Path does not exist. Returning false.";
        return false;
    }
    QProcess process;
    process.start(QStringLiteral("lsattr"), {QStringLiteral("-d"), path});
    if (process.waitForStarted(runCommandTimeoutMs)) {
        process.closeWriteChannel();
        if (!process.waitForFinished(runCommandTimeoutMs)) {
            process.kill();
            process.waitForFinished(1000);
        }
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput().trimmed());
    qCInfo(lcAdmin) << "isAppImmutableLinux: 'lsattr -d' output was ->" << output;
    if (output.isEmpty()) {
        qCInfo(lcAdmin) << "isAppImmutableLinux: 'lsattr' produced no output. Assuming not immutable. Returning false.";
        return false;
    }
    const bool immutable = output.split(QLatin1Char(' ')).constFirst().contains(QLatin1Char('i'));
    qCInfo(lcAdmin) << "isAppImmutableLinux: Result is:" << immutable;
    return immutable;
}

bool AdminCommands::isDevelopmentRun() const
{
    const QString dir = QCoreApplication::applicationDirPath();
    qCInfo(lcAdmin) << "isDevelopmentRun: Checking path:" << dir;
    const QStringList arguments = m_argumentsSet ? m_arguments : QCoreApplication::arguments();
    if (arguments.join(QLatin1Char(' ')).contains(QLatin1String("-qmljsdebugger"))) {
        qCInfo(lcAdmin) << "isDevelopmentRun: YES -> Reason: QML debugger argument found.";
        return true;
    }
    if (installationFolder().contains(QLatin1String("/build/"))) {
        qCInfo(lcAdmin) << "isDevelopmentRun: YES -> Reason: Path contains '/build/'.";
        return true;
    }
    qCInfo(lcAdmin) << "isDevelopmentRun: NO -> Reason: Considered a production run.";
    return false;
}

void AdminCommands::protectUninstall(Done done)
{
    qCInfo(lcAdmin) << "protectUninstall [Linux]: Function called.";
    changeUninstallProtection(true, std::move(done));
}

void AdminCommands::unprotectUninstall(Done done)
{
    qCInfo(lcAdmin) << "unprotectUninstall [Linux]: Function called.";
    changeUninstallProtection(false, std::move(done));
}

void AdminCommands::changeUninstallProtection(bool immutable, Done done)
{
    m_changes.append({immutable, std::move(done)});
    if (m_changes.size() == 1)
        startNextChange();
}

void AdminCommands::startNextChange()
{
    if (m_changes.isEmpty())
        return;
    const bool immutable = m_changes.first().immutable;
    const char *name = immutable ? "protectUninstall" : "unprotectUninstall";
    if (isAppImmutableLinux(installationFolder()) == immutable) {
        qCInfo(lcAdmin).noquote() << QStringLiteral("%1 [Linux]: NO ACTION -> Application is already %2.")
                                         .arg(QLatin1String(name), immutable ? QStringLiteral("protected")
                                                                             : QStringLiteral("unprotected"));
        finishChange(true);
        return;
    }
    qCInfo(lcAdmin).noquote() << QStringLiteral("%1 [Linux]: ACTION -> Attempting to %2 application.")
                                     .arg(QLatin1String(name), immutable ? QStringLiteral("protect")
                                                                         : QStringLiteral("unprotect"));
    qCInfo(lcAdmin).noquote() << QStringLiteral("%1 [Linux]: Determined current user is:").arg(QLatin1String(name))
                              << getCurrentUsername();
    // chattr runs as root: only root may set or clear the immutable flag.
    QString chattr = QStandardPaths::findExecutable(QStringLiteral("chattr"));
    if (chattr.isEmpty())
        chattr = QStringLiteral("/usr/bin/chattr");
    QPointer<AdminCommands> self(this);
    runPkexecWithGuiPrompt(chattr,
                           {QStringLiteral("-R"), immutable ? QStringLiteral("+i") : QStringLiteral("-i"),
                            QStringLiteral("--"), installationFolder()},
                           immutable ? QStringLiteral("protect application") : QStringLiteral("unprotect application"),
                           this, [self](bool ok) {
                               if (self)
                                   self->finishChange(ok);
                           });
}

void AdminCommands::finishChange(bool ok)
{
    // Queued, so that a change finished at once still reports after its
    // caller returned; it leaves the queue only then.
    QMetaObject::invokeMethod(
        this,
        [this, ok] {
            const Done done = m_changes.takeFirst().done;
            if (done)
                done(ok);
            startNextChange();
        },
        Qt::QueuedConnection);
}

void AdminCommands::setUninstallProtectionState(bool enable)
{
    setUninstallProtectionState(enable, {});
}

void AdminCommands::setUninstallProtectionState(bool enable, Done done)
{
    qCInfo(lcAdmin).noquote() << QString(60, QLatin1Char('='));
    qCInfo(lcAdmin).noquote() << "setUninstallProtectionState: Called with enable =" << (enable ? "true" : "false");
    const auto report = [this, enable, done](bool ok) {
        if (done)
            done(ok);
        emit uninstallProtectionStateDone(enable, ok);
    };
    if (isDevelopmentRun()) {
        qCInfo(lcAdmin) << "setUninstallProtectionState: SKIPPING -> isDevelopmentRun() returned true.";
        QMetaObject::invokeMethod(this, [report] { report(true); }, Qt::QueuedConnection);
        return;
    }
    qCInfo(lcAdmin) << "setUninstallProtectionState: This is a production run, proceeding...";
    changeUninstallProtection(enable, report);
}

void AdminCommands::onProtectUninstallChanged()
{
    qCInfo(lcAdmin) << "Protect uninstall setting changed, updating protection state...";
    if (m_protectUninstall())
        protectUninstall();
    else
        unprotectUninstall();
}

void AdminCommands::runCommandAsRoot(const QString &command, QObject *context, Done done)
{
    qCInfo(lcAdmin) << "runCommandAsRoot: Attempting to run command:" << command;
    auto *process = new QProcess(context);
    const auto finish = [process, done](bool started) {
        process->deleteLater();
        if (!succeeded(*process, started)) {
            qCWarning(lcAdmin) << "Linux command failed or was cancelled by user. Exit code:"
                               << (started ? process->exitCode() : -1);
            qCWarning(lcAdmin) << "Stderr:" << process->readAllStandardError();
            if (done)
                done(false);
            return;
        }
        qCInfo(lcAdmin) << "Linux command successful.";
        if (done)
            done(true);
    };
    QObject::connect(process, &QProcess::finished, process, [finish] { finish(true); });
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    process->start(QStringLiteral("pkexec"), {QStringLiteral("/bin/sh"), QStringLiteral("-c"), command});
    process->closeWriteChannel();
}

QString AdminCommands::runProcess(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(runProcessTimeoutMs)) {
        qCWarning(lcAdmin) << "runProcess: cannot start" << program << process.errorString();
        return QStringLiteral("runProcess error: ") + process.errorString();
    }
    process.closeWriteChannel();
    // Waits in the system's poll for the child: no spinning, no nested
    // event loop, and a child that does not end is killed and reaped.
    if (!process.waitForFinished(runProcessTimeoutMs)) {
        qCWarning(lcAdmin) << "runProcess:" << program << arguments << "did not end within" << runProcessTimeoutMs
                           << "ms; killed";
        process.kill();
        process.waitForFinished(1000);
    }
    const QString error = QString::fromUtf8(process.readAllStandardError());
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (!error.isEmpty()) {
        qCCritical(lcAdmin).noquote() << error;
        return QStringLiteral("runProcess error: ") + error + output;
    }
    return output;
}

bool AdminCommands::runCommand(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    bool started = process.waitForStarted(runCommandTimeoutMs);
    if (started) {
        process.closeWriteChannel();
        if (!process.waitForFinished(runCommandTimeoutMs)) {
            qCWarning(lcAdmin) << "runCommand:" << program << "did not end within" << runCommandTimeoutMs << "ms; killed";
            process.kill();
            process.waitForFinished(1000);
            started = false;
        }
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QString error = QString::fromUtf8(process.readAllStandardError());
    if (!succeeded(process, started)) {
        qCWarning(lcAdmin).noquote() << "Standard error:" << (started ? error : error + process.errorString());
        return false;
    }
    qCDebug(lcAdmin).noquote() << "Standard output:" << output;
    return true;
}
