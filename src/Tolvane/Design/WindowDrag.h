#pragma once

#include <QWidget>

namespace tolvane {

/// A transparent strip that moves its window when it is dragged. Controls laid out on it keep their own clicks.
class WindowDrag : public QWidget {
    Q_OBJECT

public:
    explicit WindowDrag(QLayout* content = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace tolvane
