#pragma once

#include "plans/collection/DesktopIcons.h"
#include "plans/collection/RecentTargets.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

// Desktop entries and icon files of a fake home, as the desktop lays them out.
namespace RecentTargetsKit {

inline bool writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

inline bool writeEntry(const QString &folder, const QString &fileName, const QString &exec, const QString &icon,
                       const QString &extra = QString())
{
    return writeText(folder + QLatin1Char('/') + fileName,
                     QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nIcon=%3\n%4")
                         .arg(fileName, exec, icon, extra));
}

// A square icon whose size tells the test which file was taken.
inline bool writeIcon(const QString &path, int size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image.save(path);
}

// The pixmap behind a row's "image://pixmap/N" address.
inline QImage rowImage(const QString &icon)
{
    const QString prefix = QStringLiteral("image://pixmap/");
    return icon.startsWith(prefix) ? PixmapTable::image(icon.mid(prefix.size())) : QImage();
}

inline QStringList names(const QList<HistoryTarget *> &rows)
{
    QStringList out;
    for (const HistoryTarget *row : rows)
        out << row->name();
    return out;
}

// The first row whose property (name, title, ...) has the value; null when none.
inline const HistoryTarget *rowWith(const QList<HistoryTarget *> &rows, QString (HistoryTarget::*property)() const,
                                    const QString &value)
{
    for (const HistoryTarget *row : rows)
        if ((row->*property)() == value)
            return row;
    return nullptr;
}

inline const HistoryTarget *rowNamed(const QList<HistoryTarget *> &rows, const QString &name)
{
    return rowWith(rows, &HistoryTarget::name, name);
}

} // namespace RecentTargetsKit
