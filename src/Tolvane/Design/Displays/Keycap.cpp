/*
 * Paints a key face with a symbol above a caption, in colours taken from the current skin at each
 * paint. setKey() changes the texts and the accessible name but not the widget's size. A caller
 * that wants the key to fit longer texts has to apply fittingSize() itself, after setKey().
 */
#include "Tolvane/Design/Displays/Keycap.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Geometry/GlassColor.h"
#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Surfaces.h"
#include "Tolvane/Design/Paint/TextLines.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr double radius = 8;
constexpr double textMargin = 8;
constexpr int usualWidth = 94;
constexpr int keyHeight = 44;

Shadow dropShadow()
{
    return {blackAt(0.12), 4, {0, 4}};
}

} // namespace

Keycap::Keycap(const QString& symbol, const QString& caption)
{
    setFixedSize(usualWidth, keyHeight);
    setReach(dropShadow().reach());
    setAccessibleRole(this, QAccessible::StaticText);
    setKey(symbol, caption);
}

QSize Keycap::fittingSize() const
{
    // The fonts here must match those in draw(), or the measured width would not fit the painted
    // text.
    const double symbol = QFontMetricsF(Fonts::system(15)).horizontalAdvance(m_symbol);
    const double caption = QFontMetricsF(Fonts::monospaced(9)).horizontalAdvance(m_caption);
    // The wider text decides, rounded up so that no fraction is cut off. A text 100.2 wide gives
    // 117 with both margins, while one 60 wide keeps the usual 94.
    return {std::max(usualWidth, static_cast<int>(std::ceil(std::max(symbol, caption) + 2 * textMargin))), keyHeight};
}

void Keycap::setKey(const QString& symbol, const QString& caption)
{
    m_symbol = symbol;
    m_caption = caption;
    // Trimming removes the joining space when either text is empty.
    setAccessibleName((symbol + u' ' + caption).trimmed());
    update();
}

void Keycap::draw(QPainter& painter)
{
    const Skin skin = skinOf(this);
    paintShadowAround(painter, rect(), radius, dropShadow());
    // Without blur and shifted 3 down, this shadow reads as the solid side of the key. It lies
    // over the soft shadow and under the face.
    paintShadowAround(painter, rect(), radius, {skin.isGlass ? blackAt(0.35) : srgb(0.725, 0.725, 0.741), 0, {0, 3}});
    paintFill(painter, rect(), radius, skin.isGlass ? skin.card : srgb(0.984, 0.984, 0.98));
    paintBorder(painter, rect(), radius, skin.edge);
    // A key made wider than usual writes across its whole width.
    const double inner = width() - 2 * textMargin;
    paintText(painter, {textMargin, 5, inner, 19}, Qt::AlignLeft, m_symbol, Fonts::system(15), skin.ink);
    paintText(painter, {textMargin, 28, inner, 11}, Qt::AlignLeft, m_caption, Fonts::monospaced(9), skin.muted);
}

} // namespace tolvane
