#include "app/ShadowImageProvider.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Larger shapes are drawn as nine pieces by their users; this bounds what an id can ask.
constexpr int kMaxSide = 4096;
constexpr int kMaxBlur = 64;

// One pass of the separable blur over rows (or, with the strides swapped, columns).
void blurPass(const std::vector<float> &in, std::vector<float> &out, int lines, int length, int lineStride, int step,
              const std::vector<float> &weights)
{
    const int reach = int(weights.size() / 2);
    for (int line = 0; line < lines; ++line) {
        const float *src = in.data() + qsizetype(line) * lineStride;
        float *dst = out.data() + qsizetype(line) * lineStride;
        for (int i = 0; i < length; ++i) {
            float sum = 0;
            const int from = std::max(0, i - reach);
            const int to = std::min(length - 1, i + reach);
            for (int j = from; j <= to; ++j)
                sum += src[qsizetype(j) * step] * weights[size_t(j - i + reach)];
            dst[qsizetype(i) * step] = sum;
        }
    }
}
} // namespace

ShadowImageProvider::ShadowImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage ShadowImageProvider::shadow(QSize shape, int cornerRadius, int blur, const QColor &color)
{
    if (shape.isEmpty() || shape.width() > kMaxSide || shape.height() > kMaxSide || blur < 0 || blur > kMaxBlur)
        return QImage();
    const int width = shape.width() + 2 * blur;
    const int height = shape.height() + 2 * blur;
    QImage mask(width, height, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const qreal corner = std::clamp<qreal>(cornerRadius, 0, std::min(shape.width(), shape.height()) / 2.0);
        painter.drawRoundedRect(QRectF(blur, blur, shape.width(), shape.height()), corner, corner);
    }
    std::vector<float> a(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uchar *line = mask.constScanLine(y);
        for (int x = 0; x < width; ++x)
            a[size_t(y) * size_t(width) + size_t(x)] = line[x] / 255.0f;
    }
    if (blur > 0) {
        // The weights of a blur of `blur` samples each side, normalised.
        const double deviation = (blur + 1.0) / 3.3333;
        std::vector<float> weights(size_t(2 * blur + 1));
        double total = 0;
        for (int i = -blur; i <= blur; ++i)
            total += weights[size_t(i + blur)] = float(std::exp(-double(i) * i / (2 * deviation * deviation)));
        for (float &w : weights)
            w = float(w / total);
        std::vector<float> b(a.size());
        blurPass(a, b, height, width, width, 1, weights);
        blurPass(b, a, width, height, 1, width, weights);
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const float alpha = float(color.alphaF());
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float cover = std::clamp(a[size_t(y) * size_t(width) + size_t(x)], 0.0f, 1.0f) * alpha;
            line[x] = qRgba(qRound(color.red() * cover), qRound(color.green() * cover), qRound(color.blue() * cover),
                            qRound(255 * cover));
        }
    }
    return image;
}

QImage ShadowImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(requestedSize);
    const QStringList parts = id.split(QLatin1Char('/'));
    QImage image;
    if (parts.size() == 4) {
        const QColor color(QLatin1Char('#') + parts.at(0));
        const QStringList dimensions = parts.at(3).split(QLatin1Char('x'));
        bool blurOk = false, cornerOk = false, widthOk = false, heightOk = false;
        const int blur = parts.at(1).toInt(&blurOk);
        const int corner = parts.at(2).toInt(&cornerOk);
        const int width = dimensions.value(0).toInt(&widthOk);
        const int height = dimensions.value(1).toInt(&heightOk);
        if (color.isValid() && blurOk && cornerOk && widthOk && heightOk && dimensions.size() == 2)
            image = shadow(QSize(width, height), corner, blur, color);
    }
    if (size)
        *size = image.size();
    return image;
}
