#include "Tolvane/Design/Controls/Button.h"

#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Surfaces.h"
#include "Tolvane/Design/Paint/TextLines.h"
#include "Tolvane/Design/Paint/Theme.h"

#include <algorithm>

namespace tolvane {

namespace {

/// How far a solid key sinks under a press.
constexpr double keyTravel = 2;

struct Metrics {
    double fontSize;
    QFont::Weight weight;
    int paddingX;
    int paddingY;
};

Metrics metricsOf(ButtonStyle style)
{
    switch (style) {
    case ButtonStyle::standard:
    case ButtonStyle::destructive: return {13, QFont::Normal, 12, 6};
    case ButtonStyle::small: return {11, QFont::Medium, 9, 4};
    case ButtonStyle::ink: return {13, QFont::Normal, 16, 8};
    case ButtonStyle::prime: return {13, QFont::DemiBold, 18, 9};
    case ButtonStyle::rec: return {14, QFont::DemiBold, 22, 10};
    case ButtonStyle::link:
    case ButtonStyle::plain: break;
    }
    return {13, QFont::Normal, 0, 2};
}

} // namespace

Button::Button(const QString& text, ButtonStyle style, Action action) : Control(text, std::move(action))
{
    setButtonStyle(style);
}

void Button::setButtonStyle(ButtonStyle style)
{
    m_style = style;
    setFont(Fonts::system(metricsOf(style).fontSize, metricsOf(style).weight));
    setCursor(style == ButtonStyle::link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    constexpr int ring = focusRingReach + static_cast<int>(keyTravel);
    setReach(style == ButtonStyle::ink ? glassShadow().reach() : QMargins(ring, ring, ring, ring));
    updateGeometry();
}

void Button::setSymbol(std::optional<Symbol> symbol)
{
    m_symbol = symbol;
    updateGeometry();
    update();
}

QSize Button::sizeHint() const
{
    const Metrics metrics = metricsOf(m_style);
    return {symbolWidth() + textWidth(text(), font()) + 2 * metrics.paddingX,
            lineHeight(font()) + 2 * metrics.paddingY};
}

void Button::draw(QPainter& painter)
{
    const Skin skin = skinOf(this);
    drawLabel(painter, drawFace(painter, skin));
    drawFocus(painter, rect(), cornerRadius(skin));
}

QColor Button::drawFace(QPainter& painter, const Skin& skin) const
{
    const double radius = cornerRadius(skin);
    const double sunk = isDown() ? keyTravel : 0;
    if (m_style == ButtonStyle::rec) {
        const QBrush glass =
            verticalGradient(rect(), {{0, GlassPalette::recTextTop.color()}, {1, GlassPalette::recTextBottom.color()}});
        return drawSolidKey(painter, skin.isGlass ? glass : Theme::rec.color(), {Theme::recDeep, 0, {0, 3 - sunk}},
                            Qt::white);
    }
    if (m_style == ButtonStyle::ink && !skin.isGlass)
        return drawSolidKey(painter, Theme::ink.color(), {Qt::black, 0, {0, 2 - sunk}}, Theme::panel);

    painter.setOpacity(GlassPalette::keyOpacity(isEnabled(), isDown()));
    switch (m_style) {
    case ButtonStyle::ink: paintGlassSurface(painter, rect(), radius); return Qt::white;
    case ButtonStyle::prime: paintFill(painter, rect(), radius, Qt::white); return GlassPalette::page;
    case ButtonStyle::link: return skin.ink;
    case ButtonStyle::plain: return isHovered() ? skin.ink : skin.muted;
    default:
        paintButtonFace(painter, rect(), radius, skin.ink, isHovered());
        return m_style == ButtonStyle::destructive ? skin.error : skin.ink;
    }
}

QColor Button::drawSolidKey(QPainter& painter, const QBrush& face, const Shadow& side, const QColor& label) const
{
    const double radius = cornerRadius(skinOf(this));
    painter.translate(0, isDown() ? keyTravel : 0);
    paintShadow(painter, rect(), radius, side);
    paintFill(painter, rect(), radius, face);
    return label;
}

void Button::drawLabel(QPainter& painter, const QColor& color) const
{
    const int labelWidth = std::min(symbolWidth() + textWidth(text(), font()), width());
    const QRectF label((width() - labelWidth) / 2.0, 0, labelWidth, height());
    if (m_symbol) {
        const double size = font().pixelSize() - 1;
        paintSymbol(painter, *m_symbol, {label.left() + symbolSide(size) / 2.0, label.center().y()}, size, color,
                    font().weight());
    }
    QFont shown = font();
    shown.setUnderline(m_style == ButtonStyle::link && isHovered());
    paintText(painter, label.adjusted(symbolWidth(), 0, 0, 0), Qt::AlignHCenter, text(), shown, color);
}

double Button::cornerRadius(const Skin& skin) const
{
    switch (m_style) {
    case ButtonStyle::ink: return skin.isGlass ? 12 : 8;
    case ButtonStyle::rec: return skin.isGlass ? 14 : 8;
    case ButtonStyle::prime: return height() / 2.0;
    case ButtonStyle::link:
    case ButtonStyle::plain: return 3;
    default: return controlRadius;
    }
}

int Button::symbolWidth() const
{
    constexpr int spacing = 5;
    return m_symbol ? symbolSide(font().pixelSize() - 1) + spacing : 0;
}

} // namespace tolvane
