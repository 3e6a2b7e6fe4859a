#include "app/PixmapProvider.h"

qulonglong PixmapIdTable::s_next = 0;

QHash<qulonglong, const QPixmap *> &PixmapIdTable::table()
{
    static QHash<qulonglong, const QPixmap *> entries;
    return entries;
}

QString PixmapIdTable::insert(const QPixmap *pixmap)
{
    const qulonglong id = ++s_next;
    table().insert(id, pixmap);
    return QString::number(id);
}

void PixmapIdTable::remove(const QString &id)
{
    bool ok = false;
    const qulonglong number = id.toULongLong(&ok);
    if (ok)
        table().remove(number);
}

const QPixmap *PixmapIdTable::find(const QString &id)
{
    bool ok = false;
    const qulonglong number = id.toULongLong(&ok);
    return ok ? table().value(number, nullptr) : nullptr;
}

PixmapProvider::PixmapProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

QPixmap PixmapProvider::requestPixmap(const QString &id, QSize *, const QSize &)
{
    const QPixmap *pixmap = PixmapIdTable::find(id);
    return pixmap ? *pixmap : QPixmap();
}
