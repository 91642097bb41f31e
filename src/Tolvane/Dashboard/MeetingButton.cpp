/*
 * Draws a glass button whose dot, fill and text follow the recorder's phase. The phase is asked of
 * the recorder each time and not copied, so the recorder must outlive the button.
 */
#include "Tolvane/Dashboard/MeetingButton.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Meeting/MeetingRecorder.h"

namespace tolvane {
namespace {

constexpr QMargins labelPadding = padding(15, 10);
constexpr int dotSize = 10;
constexpr int dotSpacing = 9;
constexpr double radius = 14;

} // namespace

MeetingButton::MeetingButton(const MeetingRecorder& recorder, Action action)
    : Control({}, std::move(action)), m_recorder(recorder)
{
    setFont(Fonts::system(13, QFont::DemiBold));
    setReach(glassShadow().reach() | padding(focusRingReach));
    connect(&recorder, &MeetingRecorder::phaseChanged, this, &MeetingButton::showPhase);
    // The signal tells only of later changes, so the present phase is shown once here.
    showPhase();
}

QSize MeetingButton::sizeHint() const
{
    // A text 90 wide gives 10 + 9 + 90 = 109 before the padding is added on each side.
    return QSize(dotSize + dotSpacing + textWidth(text(), font()), lineHeight(font())).grownBy(labelPadding);
}

void MeetingButton::draw(QPainter& painter)
{
    // The red of a meeting under way is a fill on the glass, so the edge keeps its light and rim.
    paintGlassSurfaceBehind(painter, rect(), radius);
    if (isRecording())
        paintFill(painter, rect(), radius, GlassPalette::recTextTop.color());
    paintGlassSurfaceOver(painter, rect(), radius);

    // Set after the glass is painted, so that it fades the dot and the text but not the surface.
    painter.setOpacity(GlassPalette::keyOpacity(true, isDown()));
    // At a height of 41 the dot starts at (41 - 10) / 2.0 = 15.5; dividing by 2 would lose the
    // half.
    const QRectF dot(labelPadding.left(), (height() - dotSize) / 2.0, dotSize, dotSize);
    paintFill(painter, dot, dotSize / 2.0, isRecording() ? QColor(Qt::white) : GlassPalette::rec.color());
    paintText(painter, QRectF(rect()).adjusted(dot.right() + dotSpacing, 0, 0, 0), Qt::AlignLeft, text(), font(),
              Qt::white);
    drawFocus(painter, rect(), radius);
}

bool MeetingButton::isRecording() const
{
    return m_recorder.phase() == MeetingRecorder::Phase::recording;
}

void MeetingButton::showPhase()
{
    setText(localized(isRecording() ? "Show meeting" : "Start meeting"));
    redraw();
}

} // namespace tolvane
