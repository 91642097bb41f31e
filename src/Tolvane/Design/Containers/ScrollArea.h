#pragma once

#include <QScrollArea>

namespace tolvane {

/// Scrolls `content` up and down over whatever lies behind it. The content is as wide as the area, and starts at its
/// top unless the layout stretches something.
class ScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollArea(QLayout* content);

    /// Brings the top of `widget` into view, `margin` below the area's top.
    void scrollTo(const QWidget* widget, int margin = 0);
    void scrollToEnd();

private:
    void finishLayout();
};

} // namespace tolvane
