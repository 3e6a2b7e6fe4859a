#pragma once

#include <QQuickImageProvider>

// Soft shadows of rounded rectangles, as
// "image://shadow/<aarrggbb>/<blur>/<corner radius>/<width>x<height>": the
// shape's alpha blurred by a Gaussian of the blur's reach on each side (the
// deviation a drop shadow of that radius uses), in the colour, with the
// reach as a transparent margin around the shape. Drawn once per size and
// colour and kept in the engine's image cache, where a blur effect renders
// each shadow through layers and compiles a shader of its own per radius.
class ShadowImageProvider : public QQuickImageProvider
{
public:
    ShadowImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The shadow of a width x height shape: (width + 2 blur) x (height + 2 blur).
    static QImage shadow(QSize shape, int cornerRadius, int blur, const QColor &color);
};
