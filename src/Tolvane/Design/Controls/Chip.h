#pragma once

#include "Tolvane/Design/Controls/Control.h"

namespace tolvane {

/// A small capsule that is on or off, for choosing several of a kind. `clicked` tells of the user's choice.
class Chip : public Control {
    Q_OBJECT

public:
    explicit Chip(const QString& text, bool on = false);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void draw(QPainter& painter) override;
};

} // namespace tolvane
