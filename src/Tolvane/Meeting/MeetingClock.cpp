/*
 * Shows the time since a meeting's start, rewritten each second by a timer that runs from the show
 * event to the hide event.
 */
#include "Tolvane/Meeting/MeetingClock.h"

#include "Tolvane/Design/Kit.h"
#include "TolvaneCore/Notes/MeetingNotes.h"

namespace tolvane {

MeetingClock::MeetingClock(Clock& clock)
    : Label({}, Fonts::monospaced(13), GlassPalette::meetingClock.color()), m_clock(clock), m_ticks(clock)
{
    setLineLimit(1);
}

void MeetingClock::setStartedAt(const std::optional<QDateTime>& startedAt)
{
    // Without a start, now stands in for it, and the label is hidden below.
    m_startedAt = startedAt.value_or(m_clock.now());
    tick();
    setVisible(startedAt.has_value());
}

void MeetingClock::showEvent(QShowEvent*)
{
    // The text stood still while hidden, so it is brought up to date before the first repeat.
    tick();
    m_ticks.startRepeating(1s, [this] { tick(); });
}

void MeetingClock::hideEvent(QHideEvent*)
{
    m_ticks.stop();
}

void MeetingClock::tick()
{
    setText(MeetingNotes::timestamp(secondsBetween(m_startedAt, m_clock.now())));
}

} // namespace tolvane
