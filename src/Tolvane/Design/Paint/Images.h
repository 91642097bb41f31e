#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <functional>

namespace tolvane {

/// How many device pixels a logical one covers where `painter` paints.
[[nodiscard]] double pixelRatio(const QPainter& painter);

/// What `draw` paints, antialiased, on a transparent image of the logical `size`.
[[nodiscard]] QImage paintedImage(QSizeF size, double ratio, const std::function<void(QPainter&)>& draw);

/// A Gaussian blur whose standard deviation is `radius` logical pixels.
[[nodiscard]] QImage blurred(QImage image, double radius);

/// How far a blur can be seen past what was blurred.
[[nodiscard]] int blurReach(double radius);

/// The image that `render` made for this `key` and ratio, which is kept for as long as there is room.
[[nodiscard]] QPixmap cachedPixmap(const QString& key, double ratio, const std::function<QImage()>& render);

/// A picture that is the same all along its middle, so that one small cached image serves every larger size.
struct StretchableImage {
    /// Names everything but the size that the picture depends on.
    QString key;
    /// The size from which on only the middle grows.
    QSizeF smallest;
    /// How far the picture reaches past its rectangle.
    int margin = 0;
    /// Makes the picture of `shape` on a canvas of the given size.
    std::function<QImage(QSizeF canvas, const QRectF& shape, double ratio)> render;

    void paint(QPainter& painter, const QRectF& rect) const;
};

} // namespace tolvane
