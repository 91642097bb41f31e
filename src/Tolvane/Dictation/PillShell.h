#pragma once

#include "Tolvane/Design/Paint/Overflow.h"

#include <optional>

namespace tolvane {

/// The glass capsule behind the pill's contents, with its shadow.
class PillShell : public Overflowing<QWidget> {
public:
    static constexpr double cornerRadius = 30;

    explicit PillShell(QWidget* parent);

    void setRim(const std::optional<QColor>& rim);

protected:
    void draw(QPainter& painter) override;

private:
    std::optional<QColor> m_rim;
};

} // namespace tolvane
