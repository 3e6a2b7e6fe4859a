#pragma once

#include <QHash>
#include <QPixmap>
#include <QQuickImageProvider>

// The icons QML shows as "image://pixmap/<number>": the recent-target lists
// enter each icon under a fresh number and remove it before deleting it.
// GUI thread only.
class PixmapIdTable
{
public:
    static QString insert(const QPixmap *pixmap);
    static void remove(const QString &id);
    static const QPixmap *find(const QString &id);

private:
    static QHash<qulonglong, const QPixmap *> &table();
    static qulonglong s_next;
};

class PixmapProvider : public QQuickImageProvider
{
public:
    PixmapProvider();
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};
