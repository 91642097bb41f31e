#include "Tolvane/Design/Containers/Panels.h"

#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Surfaces.h"
#include "Tolvane/Design/Paint/Theme.h"

namespace tolvane {

namespace {

constexpr double glassCardRadius = 18;

void adopt(QWidget* panel, QLayout* content)
{
    if (content)
        panel->setLayout(content);
}

void paintLightCard(QPainter& painter, const QRectF& rect)
{
    constexpr double radius = 10;
    paintFill(painter, rect, radius, Theme::card.color());
    paintBorder(painter, rect, radius, Theme::hairline.color());
}

Shadow wellShadow()
{
    return {blackAt(0.6), 2, {0, 1}};
}

} // namespace

GlassSurface::GlassSurface(double cornerRadius, QLayout* content) : m_cornerRadius(cornerRadius)
{
    setReach(glassShadow().reach());
    adopt(this, content);
}

void GlassSurface::draw(QPainter& painter)
{
    paintGlassSurface(painter, rect(), m_cornerRadius);
}

InstrumentCard::InstrumentCard(QLayout* content)
{
    setReach(glassShadow().reach());
    adopt(this, content);
}

void InstrumentCard::draw(QPainter& painter)
{
    if (skinOf(this).isGlass)
        paintGlassSurface(painter, rect(), glassCardRadius);
    else
        paintLightCard(painter, rect());
}

ListCard::ListCard(QLayout* content)
{
    adopt(this, content);
}

void ListCard::paintEvent(QPaintEvent*)
{
    const Skin skin = skinOf(this);
    QPainter painter(this);
    if (!skin.isGlass) {
        paintLightCard(painter, rect());
        return;
    }
    paintFill(painter, rect(), glassCardRadius, skin.card);
    paintBorder(painter, rect(), glassCardRadius, skin.hairline);
}

GlassDisplay::GlassDisplay(double cornerRadius, QLayout* content) : m_cornerRadius(cornerRadius)
{
    setContentsMargins(14, 0, 14, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    adopt(this, content);
}

void GlassDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGlassDisplay(painter, rect(), m_cornerRadius);
}

DisplayWindow::DisplayWindow(double cornerRadius, QLayout* content) : m_cornerRadius(cornerRadius)
{
    setContentsMargins(12, 0, 12, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setReach(wellShadow().reach());
    adopt(this, content);
}

void DisplayWindow::draw(QPainter& painter)
{
    paintShadow(painter, rect(), m_cornerRadius, wellShadow());
    paintFill(painter, rect(), m_cornerRadius, Theme::display.color());
    paintBorder(painter, rect(), m_cornerRadius, blackAt(0.8));
}

} // namespace tolvane
