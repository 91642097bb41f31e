/*
 * Paints a two-state switch, a state word followed by a track with a knob, and keeps the knob and
 * the accessible value in step with the checked state. Changes reach `follow` through `toggled`,
 * and `follow` picks between sliding and jumping by a flag that is set only while `nextCheckState`
 * runs. The animated position then triggers repaints, and `draw` derives the knob's place and the
 * blend of colors from it.
 */
#include "Tolvane/Design/Controls/HardwareSwitch.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Surfaces.h"
#include "Tolvane/Design/Paint/TextLines.h"
#include "Tolvane/Design/Paint/Theme.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {

namespace {

constexpr QSize trackSize(44, 24);
constexpr int wordSpacing = 8;

QString stateWord(bool on)
{
    return on ? localized("on") : localized("off");
}

} // namespace

HardwareSwitch::HardwareSwitch(const QString& label, bool on, std::function<void(bool)> onChange, Clock& clock)
    : Control(label), m_position(
                          this, on ? 1 : 0, [this] { update(); }, clock)
{
    setFont(Fonts::monospaced(10));
    setCheckable(true);
    setChecked(on);
    // `setChecked` above ran before the connection, and sends nothing for false anyway, so the
    // accessible value must be set by hand.
    follow(on);
    connect(this, &QAbstractButton::toggled, this, &HardwareSwitch::follow);
    // An empty function is not connected, since calling one throws.
    if (onChange)
        connect(this, &QAbstractButton::clicked, this, std::move(onChange));
}

QSize HardwareSwitch::sizeHint() const
{
    // Room for the wider of the two words keeps the width the same when the switch flips.
    const int word = std::max(textWidth(stateWord(true), font()), textWidth(stateWord(false), font()));
    return trackSize + QSize(word + wordSpacing, 0);
}

void HardwareSwitch::draw(QPainter& painter)
{
    constexpr double trackRadius = 6;
    constexpr double knobRadius = 4;
    const Skin skin = skinOf(this);
    // A change made while signals were blocked has moved nothing.
    const double position = m_position.isMoving() ? m_position.value() : (isChecked() ? 1 : 0);
    const QRectF track(QPoint(width() - trackSize.width(), (height() - trackSize.height()) / 2), trackSize);
    // The knob of 20 travels 20 in a track of 44: from 2 at position 0 to 22 at position 1, which
    // leaves a gap of 2 at either end.
    const QRectF knob(track.left() + 2 + 20 * position, track.top() + 2, 20, 20);

    painter.setOpacity(GlassPalette::keyOpacity(isEnabled(), false));
    paintText(painter, QRectF(0, 0, track.left() - wordSpacing, height()), Qt::AlignRight, stateWord(isChecked()),
              font(), skin.muted);
    paintFill(painter, track, trackRadius, mixed(skin.well, skin.accent, position));
    paintBorder(painter, track, trackRadius, mixed(skin.edge, skin.accent, position));
    paintShadow(painter, knob, knobRadius, {blackAt(0.18), 1, {0, 1}});
    paintFill(painter, knob, knobRadius, Theme::card.color());
    drawFocus(painter, track, trackRadius);
}

void HardwareSwitch::nextCheckState()
{
    // `toggled` is delivered directly, inside the base call, so `follow` sees the flag only when
    // it stands around that call.
    m_isFlipping = true;
    Control::nextCheckState();
    m_isFlipping = false;
}

void HardwareSwitch::follow(bool on)
{
    setAccessibleValue(this, QAccessible::CheckBox, stateWord(on));
    if (m_isFlipping)
        m_position.animateTo(on ? 1 : 0, Curve::easeOut(120ms));
    else
        m_position.jumpTo(on ? 1 : 0);
}

} // namespace tolvane
