#pragma once

#include <QWidget>

namespace tolvane {

/// The meeting window's backdrop: the page colour with three glows.
class MeetingBackground : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tolvane
