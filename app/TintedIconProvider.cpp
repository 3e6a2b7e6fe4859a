#include "app/TintedIconProvider.h"

#include <QColor>
#include <QImageReader>
#include <QPainter>

TintedIconProvider::TintedIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TintedIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QColor color(QLatin1Char('#') + id.left(slash));
    QImage image;
    if (slash > 0 && color.isValid()) {
        QImageReader reader(QStringLiteral(":/") + id.mid(slash + 1));
        QSize target = reader.size();
        if (requestedSize.width() > 0 && requestedSize.height() > 0)
            target = requestedSize;
        else if (requestedSize.width() > 0 && target.width() > 0)
            target = QSize(requestedSize.width(), target.height() * requestedSize.width() / target.width());
        else if (requestedSize.height() > 0 && target.height() > 0)
            target = QSize(target.width() * requestedSize.height() / target.height(), requestedSize.height());
        if (target.isValid())
            reader.setScaledSize(target);
        image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull()) {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.fillRect(image.rect(), color);
        }
    }
    if (size)
        *size = image.size();
    return image;
}
