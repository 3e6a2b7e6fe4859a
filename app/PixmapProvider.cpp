#include "app/PixmapProvider.h"

#include "plans/collection/DesktopIcons.h"

PixmapProvider::PixmapProvider()
    : QQuickImageProvider(QQuickImageProvider::Pixmap)
{
}

QPixmap PixmapProvider::requestPixmap(const QString &id, QSize *size, const QSize &)
{
    const QImage image = PixmapTable::image(id);
    if (size)
        *size = image.size();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
