#pragma once

#include "Tolvane/Design/Displays/Label.h"
#include "TolvanePlatform/Base/Timer.h"

#include <QDateTime>

namespace tolvane {

/// The time since a meeting began. It ticks only while it is on screen.
class MeetingClock : public Label {
public:
    explicit MeetingClock(Clock& clock);

    /// Without a start, the clock hides.
    void setStartedAt(const std::optional<QDateTime>& startedAt);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void tick();

    Clock& m_clock;
    Timer m_ticks;
    QDateTime m_startedAt;
};

} // namespace tolvane
