#pragma once

#include <QQuickImageProvider>

// Icons drawn in one colour, as "image://tinted/<rrggbb or aarrggbb>/<path>"
// with the path of the icon under qrc:/ (resources/icons/...): the icon's
// own shape, its colours painted over in the given one, whose alpha is how
// much of it covers the icon. Drawn once per colour and size and kept in
// the engine's image cache, where a layer with a colour effect on every
// item would render and compile shaders for each one anew.
class TintedIconProvider : public QQuickImageProvider
{
public:
    TintedIconProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
