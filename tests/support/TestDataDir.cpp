#include "support/TestDataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString templateFor(const QString &name)
{
    QString base = name.isEmpty() ? QCoreApplication::applicationName() : name;
    if (base.isEmpty())
        base = QStringLiteral("zelmora-test");
    return QDir::tempPath() + QLatin1Char('/') + base + QStringLiteral("-XXXXXX");
}

void remember(const char *var, QByteArray &value, bool &had)
{
    had = qEnvironmentVariableIsSet(var);
    value = qgetenv(var);
}

void restore(const char *var, const QByteArray &value, bool had)
{
    if (had)
        qputenv(var, value);
    else
        qunsetenv(var);
}
} // namespace

TestDataDir::TestDataDir(const QString &name)
    : m_dir(templateFor(name))
{
    remember("XDG_DATA_HOME", m_oldData, m_hadData);
    remember("XDG_CONFIG_HOME", m_oldConfig, m_hadConfig);
    remember("XDG_CACHE_HOME", m_oldCache, m_hadCache);
    remember("HOME", m_oldHome, m_hadHome);
    // QStandardPaths' test mode puts its folders below $HOME/.qttest; the XDG
    // variables point there too so that child processes agree.
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral(".qttest/share"));
    root.mkpath(QStringLiteral(".qttest/config"));
    root.mkpath(QStringLiteral(".qttest/cache"));
    qputenv("HOME", m_dir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral(".qttest/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral(".qttest/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", root.filePath(QStringLiteral(".qttest/cache")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

TestDataDir::~TestDataDir()
{
    restore("XDG_DATA_HOME", m_oldData, m_hadData);
    restore("XDG_CONFIG_HOME", m_oldConfig, m_hadConfig);
    restore("XDG_CACHE_HOME", m_oldCache, m_hadCache);
    restore("HOME", m_oldHome, m_hadHome);
}

QString TestDataDir::dataHome() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral(".qttest/share"));
}
