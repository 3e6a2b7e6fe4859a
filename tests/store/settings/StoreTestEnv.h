#pragma once

#include "store/settings/SettingsManager.h"
#include "support/TestDataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

// A private data folder and temporary folder for the settings store: the
// settings land in <data home>/Zelmora, the persistent copy in <test>/tmp.
struct StoreTestEnv
{
    StoreTestEnv()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("ZelmoraOrg"));
        QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
        tmp = data.filePath(QStringLiteral("tmp"));
        QDir().mkpath(tmp);
        qputenv("TMPDIR", QFile::encodeName(tmp));
    }

    QString settingsDir() const { return data.dataHome() + QStringLiteral("/Zelmora"); }
    QString settingsFile() const { return settingsDir() + QStringLiteral("/settings.ini"); }
    QString coachFile() const { return settingsDir() + QStringLiteral("/aicoach.ini"); }

    TestDataDir data;
    QString tmp;
};

// Writes a settings file of a little more than fillerBytes, with the Common
// key that marks a real settings file unless withCommon is false.
inline void writeSettingsFile(const QString &path, int fillerBytes, const QString &marker = QStringLiteral("m"),
                              bool withCommon = true)
{
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    if (withCommon)
        settings.setValue(QStringLiteral("Common/DisplayWatcherInfo"), false);
    settings.setValue(QStringLiteral("Test/marker"), marker);
    settings.setValue(QStringLiteral("Test/filler"), QString(fillerBytes, QLatin1Char('f')));
    settings.sync();
}

inline QString markerOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray data = file.readAll();
    const int at = data.indexOf("marker=");
    if (at < 0)
        return QString();
    const int end = data.indexOf('\n', at);
    return QString::fromUtf8(data.mid(at + 7, end - at - 7));
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeRaw(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// INI bytes of exactly `size` bytes (for size of 60 or more), with or without
// the Common key of a real settings file; fill tells copies apart.
inline QByteArray settingsBytes(int size, char fill = 'x', bool withCommon = true)
{
    QByteArray data(withCommon ? "[Common]\nDisplayWatcherInfo=false\n[Test]\nfiller=" : "[Other]\nsomething=1\n[Test]\nfiller=");
    data += QByteArray(qMax(0, size - int(data.size()) - 1), fill);
    data += '\n';
    return data.left(size);
}

// The fill of a file written by settingsBytes, read back through the INI
// parser (the start-up migrations add keys of their own); 0 when unreadable.
inline char fillOf(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    const QString filler = settings.value(QStringLiteral("Test/filler")).toString();
    return filler.isEmpty() ? char(0) : filler.at(0).toLatin1();
}
