#pragma once

#include "Tolvane/Design/Controls/Control.h"

namespace tolvane {

/// A list row that is pressed as a whole. It lights up under the pointer, and stays lit while it is checked.
class RowButton : public Control {
    Q_OBJECT

public:
    /// `name` is for assistive technology; `content` is what shows.
    RowButton(const QString& name, QLayout* content, Action action);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void draw(QPainter& painter) override;
};

} // namespace tolvane
