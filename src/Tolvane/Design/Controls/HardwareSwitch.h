#pragma once

#include "Tolvane/Design/Controls/Control.h"
#include "Tolvane/Design/Paint/AnimatedValue.h"

namespace tolvane {

/// A slide switch with the word "on" or "off" before it. Its label is only for assistive technology: show it in the
/// row around the switch. `clicked` tells of the user's change, and `setChecked` makes one without telling. The knob
/// slides only when the user flips the switch; a change made elsewhere is shown at once.
class HardwareSwitch : public Control {
    Q_OBJECT

public:
    HardwareSwitch(const QString& label, bool on, std::function<void(bool)> onChange = {},
                   Clock& clock = Clock::system());

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void draw(QPainter& painter) override;
    void nextCheckState() override;

private:
    void follow(bool on);

    AnimatedValue m_position;
    bool m_isFlipping = false;
};

} // namespace tolvane
