/*
 * Fills the whole widget with the page colour first and paints three glows over it, since a later
 * fill would cover them.
 */
#include "Tolvane/Meeting/MeetingBackground.h"

#include "Tolvane/Design/Kit.h"

namespace tolvane {

void MeetingBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), GlassPalette::page.color());
    paintGlow(painter, rect(), {0.08, -0.04}, 380, GlassPalette::meetingGlowTop);
    paintGlow(painter, rect(), {1.08, 0.46}, 300, srgb(0.34, 0.44, 0.91, 0.2));
    paintGlow(painter, rect(), {-0.1, 1.04}, 400, GlassPalette::meetingGlowBottom);
}

} // namespace tolvane
