/*
 * Maps a range of decimal numbers onto the whole positions of a `QSlider`: position 0 is the
 * lowest number, and each further position adds one step. `number` and `setNumber` convert between
 * the two.
 */
#include "Tolvane/Design/Controls/Slider.h"

#include "TolvaneCore/Text/Numbers.h"

#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tolvane {

Slider::Slider(const QString& name, double lowest, double highest, double step)
    : QSlider(Qt::Horizontal), m_lowest(lowest), m_step(step)
{
    setAccessibleName(name);
    setFocusPolicy(Qt::TabFocus);
    // From 0.5 to 2 in steps of 0.25 gives positions 0 to 6. The step must not be zero.
    setRange(0, qRound((highest - lowest) / step));
    connect(this, &QSlider::valueChanged, this, [this] { Q_EMIT changed(number()); });
}

double Slider::number() const
{
    return m_lowest + value() * m_step;
}

void Slider::setNumber(double number)
{
    const QSignalBlocker silence(this);
    // Rounds to the nearest position, so 1.3 in that example becomes 3, read back as 1.25.
    // Clamping comes before the narrowing to `int`, which a far-off number could overflow.
    const qint64 steps = Numbers::toInteger(std::round((number - m_lowest) / m_step));
    setValue(static_cast<int>(std::clamp<qint64>(steps, 0, maximum())));
}

void Slider::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls the page, as it does over a picker.
    event->ignore();
}

} // namespace tolvane
