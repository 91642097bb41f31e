/*
 * Renders pictures into images, blurs them, keeps them in Qt's pixmap cache and stretches them to
 * size. StretchableImage::paint bounds the picture to its smallest size, has cachedPixmap call
 * `render` on a miss, and draws the result in up to nine pieces.
 */
#include "Tolvane/Design/Paint/Images.h"

#include <QPaintEngine>
#include <QPixmapCache>
#include <QtMath>

#include <algorithm>
#include <array>
#include <vector>

namespace tolvane {

namespace {

/// Replaces `count` pixels, `stride` apart, by the mean of each one's neighbourhood. Outside lies transparency.
void boxBlur(QRgb* pixels, int count, qsizetype stride, int radius, std::vector<QRgb>& source)
{
    // The pixels are overwritten while the moving window still has to subtract their old values,
    // hence the copy. The caller lends the buffer so that it is not allocated for every line.
    source.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        source[i] = pixels[i * stride];

    // The sums are never negative, so adding half the width rounds to the nearest in whole numbers.
    const int width = 2 * radius + 1;
    const auto mean = [width](int sum) { return (sum + width / 2) / width; };
    int red = 0, green = 0, blue = 0, alpha = 0;
    const auto add = [&](int index, int sign) {
        if (index < 0 || index >= count)
            return;
        red += sign * qRed(source[index]);
        green += sign * qGreen(source[index]);
        blue += sign * qBlue(source[index]);
        alpha += sign * qAlpha(source[index]);
    };
    // The window starts with the pixels before index `radius`. Each turn below adds the one
    // entering on the right before writing and drops the left one after, so the cost does not grow
    // with the radius.
    for (int i = 0; i < radius; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        add(i + radius, 1);
        pixels[i * stride] = qRgba(mean(red), mean(green), mean(blue), mean(alpha));
        add(i - radius, -1);
    }
}

/// Three box blurs of these radii add up to the variance of the Gaussian.
std::array<int, 3> boxRadii(double deviation)
{
    // A box of radius r has variance r(r + 1) / 3. `small` is the largest radius whose three boxes
    // stay within the wanted variance, and `larger` of them grow by one to fill the gap. A
    // deviation of 2.2 gives small 1 and larger 2, so radii 2, 2, 1 with a variance of 4.67
    // against 4.84.
    const int small = qFloor((std::sqrt(4 * deviation * deviation + 1) - 1) / 2);
    const int larger = qRound(3 * (deviation * deviation - small * (small + 1)) / (2 * (small + 1)));
    return {small + (larger > 0), small + (larger > 1), small + (larger > 2)};
}

struct Slice {
    double from, to, sourceFrom, sourceTo;
};

/// Maps `source` logical pixels onto `length` by stretching only the two in the middle.
std::vector<Slice> slices(double start, double length, double source)
{
    if (length <= source + 1)
        return {{start, start + length, 0, source}};
    // A source of 20 drawn 50 long from 0 gives head 9 and tail 9: both keep their size, and
    // source 9 to 11 is stretched over 9 to 41.
    const double head = qFloor(source / 2) - 1;
    const double tail = source - head - 2;
    return {{start, start + head, 0, head},
            {start + head, start + length - tail, head, head + 2},
            {start + length - tail, start + length, head + 2, source}};
}

} // namespace

double pixelRatio(const QPainter& painter)
{
    return painter.paintEngine()->paintDevice()->devicePixelRatioF();
}

QImage paintedImage(QSizeF size, double ratio, const std::function<void(QPainter&)>& draw)
{
    // Rounded up so that a fraction of a pixel is not cut off, and at least 1 because a painter
    // cannot open on an empty image.
    QImage image(std::max(qCeil(size.width() * ratio), 1), std::max(qCeil(size.height() * ratio), 1),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return image;
}

QImage blurred(QImage image, double radius)
{
    // Asking for writable bits detaches the image, so a copy the caller kept stays as it was. The
    // pixels must be 32 bits wide, and premultiplied, or the colour of transparent ones would
    // bleed into the mean.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    std::vector<QRgb> scratch;
    // Blurring all rows and then all columns equals a square box. The radius is logical, so at
    // ratio 2 a radius of 4 becomes a deviation of 8 pixels.
    for (const int box : boxRadii(radius * image.devicePixelRatio())) {
        for (int y = 0; y < image.height(); ++y)
            boxBlur(pixels + y * stride, image.width(), 1, box, scratch);
        for (int x = 0; x < image.width(); ++x)
            boxBlur(pixels + x, image.height(), stride, box, scratch);
    }
    return image;
}

int blurReach(double radius)
{
    return qCeil(radius * 2.5);
}

QPixmap cachedPixmap(const QString& key, double ratio, const std::function<QImage()>& render)
{
    const QString fullKey = QString("tolvane %1 @%2").arg(key).arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(fullKey, &pixmap)) {
        pixmap = QPixmap::fromImage(render());
        QPixmapCache::insert(fullKey, pixmap);
    }
    return pixmap;
}

void StretchableImage::paint(QPainter& painter, const QRectF& rect) const
{
    if (rect.isEmpty())
        return;
    const double ratio = pixelRatio(painter);
    const QMarginsF margins(margin, margin, margin, margin);
    // Each axis is bounded by itself: with a smallest size of 40 x 40, a 200 x 30 rectangle is
    // rendered as 40 x 30 and stretched only in width.
    const QRectF shape(QPointF(margin, margin), rect.size().boundedTo(smallest.toSize()));
    const QSizeF canvas = shape.size().grownBy(margins);
    const QPixmap pixmap = cachedPixmap(QString("%1 %2x%3").arg(key).arg(shape.width()).arg(shape.height()), ratio,
                                        [&] { return render(canvas, shape, ratio); });

    const QRectF target = rect + margins;
    painter.save();
    // Antialiased slices would leave seams between them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Slice& y : slices(target.top(), target.height(), canvas.height())) {
        for (const Slice& x : slices(target.left(), target.width(), canvas.width())) {
            // The source rectangle counts the pixmap's device pixels, the target logical ones, so
            // only the source is scaled.
            painter.drawPixmap(
                QRectF(QPointF(x.from, y.from), QPointF(x.to, y.to)), pixmap,
                QRectF(QPointF(x.sourceFrom, y.sourceFrom) * ratio, QPointF(x.sourceTo, y.sourceTo) * ratio));
        }
    }
    painter.restore();
}

} // namespace tolvane
