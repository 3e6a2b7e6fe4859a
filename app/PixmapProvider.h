#pragma once

#include <QPixmap>
#include <QQuickImageProvider>

// The icons QML shows as "image://pixmap/<number>": the recent-target lists
// enter each icon in the pixmap table under a fresh number, and this
// provider reads that same table. An unknown number gives an empty image.
class PixmapProvider : public QQuickImageProvider
{
public:
    PixmapProvider();
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};
