#pragma once

#include <QFont>
#include <QPainter>
#include <QStringList>

namespace tolvane {

/// Breaks plain `text` into lines of `width`, inside a word where it must. With a `limit` above 0 there are no more
/// lines than that, and the last one is elided.
[[nodiscard]] QStringList breakIntoLines(const QString& text, const QFont& font, double width, int limit = 0,
                                         Qt::TextElideMode elision = Qt::ElideRight);

[[nodiscard]] int lineHeight(const QFont& font);

/// The width at which `text` breaks only where it has a line break.
[[nodiscard]] int textWidth(const QString& text, const QFont& font);

/// Paints `lines` as one block, aligned within `rect`.
void paintLines(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QStringList& lines,
                const QFont& font, const QColor& color);

/// Paints one line, centred vertically and elided where `rect` is too narrow.
void paintText(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text, const QFont& font,
               const QColor& color);

} // namespace tolvane
