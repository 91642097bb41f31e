/*
 * Passes a stop on from parent to child, and has a watching thread trigger one when time runs out.
 */
#include "TolvanePlatform/Base/Cancellation.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {

CancellationError::CancellationError() : Error(localized("The operation was cancelled.")) {}

void throwIfStopped(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw CancellationError();
}

ChildStop::ChildStop(const std::stop_token& parent) : m_link(parent, [this] { requestStop(); }) {}

Deadline::Deadline(Seconds limit, const std::stop_token& parent, Clock& clock)
    : m_stop(parent), m_watch([this, &clock, end = clock.uptime() + limit](const std::stop_token& finished) {
          // `finished` is the `jthread`'s own token, set when the deadline is destroyed, so the
          // destructor need not sit out the limit.
          if (!clock.waitUntil(end, finished) || m_stop.token().stop_requested())
              return;
          // Set before the stop is requested, so whoever sees that stop finds `expired()` true.
          m_expired = true;
          m_stop.requestStop();
      })
{}

} // namespace tolvane
