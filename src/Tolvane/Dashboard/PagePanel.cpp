/*
 * Paints a page background of three glows, kept as a picture that is drawn again only when its
 * size in device pixels changes.
 */
#include "Tolvane/Dashboard/PagePanel.h"

#include "Tolvane/Design/Kit.h"

namespace tolvane {

PagePanel::PagePanel(QLayout* content)
{
    setLayout(content);
    // Qt then does not clear the widget before painting, so the picture has to cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePanel::paintEvent(QPaintEvent*)
{
    const double ratio = devicePixelRatio();
    // At a ratio of 2, a panel of 400 by 300 needs 800 by 600 pixels.
    if (m_picture.size() != size() * ratio) {
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(GlassPalette::page);
        QPainter painter(&m_picture);
        paintGlow(painter, rect(), {0.8, 0.06}, 350, GlassPalette::pageGlow.color(GlassPalette::pageGlowAlpha));
        paintGlow(painter, rect(), {0.62, 0.52}, 300, srgb(0.43, 0.51, 0.76, 0.08));
        paintGlow(painter, rect(), {1, 1}, 300, srgb(0.27, 0.63, 0.72, 0.09));
    }
    QPainter(this).drawPixmap(0, 0, m_picture);
}

} // namespace tolvane
