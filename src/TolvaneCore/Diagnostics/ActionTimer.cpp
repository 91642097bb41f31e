/*
 * Adds up how long each open action lasts, and reports it once when it passes its limit and again
 * when it finishes. `start` adds an entry, `tick` and `finish` bring its time up to date through
 * `observe`, and a ticker thread calls `tick` while something is open. The mutex guards the
 * entries; events are gathered first and reported after its release, so that a report may use the
 * timer itself.
 */
#include "TolvaneCore/Diagnostics/ActionTimer.h"

#include "TolvaneCore/Diagnostics/Diagnostics.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tolvane {
namespace {

constexpr std::size_t mostOpenActions = 32;
constexpr Seconds tickInterval = 0.5s;

void reportToDiagnostics(const DiagnosticsEvent& event)
{
    Diagnostics::shared().record(event);
}

} // namespace

ActionTimer& ActionTimer::shared()
{
    // Never destroyed, so that exit neither joins the ticker nor takes the timer from other
    // threads.
    static auto* const timer = new ActionTimer(true, Seconds(std::numeric_limits<double>::infinity()));
    return *timer;
}

ActionTimer::ActionTimer(bool ticking, Seconds longestGap, Clock& clock, Report report)
    : m_ticking(ticking), m_longestGap(longestGap), m_clock(clock),
      m_report(report ? std::move(report) : reportToDiagnostics)
{}

DiagnosticsActionToken ActionTimer::start(DiagnosticsAction action, DiagnosticsScreen screen, Seconds recordedSeconds)
{
    const std::scoped_lock lock(m_mutex);
    // Ids only grow and order the map, so the first entry is the oldest. Its later `finish` does
    // nothing.
    if (m_open.size() >= mostOpenActions)
        m_open.erase(m_open.begin());
    m_open.emplace(++m_lastID, Open{action, screen, noResponseLimit(action, recordedSeconds), 0s, m_clock.uptime()});

    // Checked under the lock, so that two first starts cannot make two threads.
    if (m_ticking && !m_ticker.joinable())
        m_ticker = std::jthread([this](const std::stop_token& stop) { runTicker(stop); });
    m_opened.notify_one();
    return {m_lastID};
}

void ActionTimer::finish(std::optional<DiagnosticsActionToken> token, DiagnosticsResult result,
                         std::optional<DiagnosticsCode> code)
{
    std::unique_lock lock(m_mutex);
    if (!token || !m_open.contains(token->id))
        return;
    // Taken out under the lock, so that no tick and no second `finish` can reach the entry.
    Open entry = m_open.extract(token->id).mapped();
    lock.unlock();

    std::vector<DiagnosticsEvent> events;
    // If the limit was passed since the last tick, the no-response event comes first and the
    // result after it.
    observe(entry, m_clock.uptime(), events);
    events.push_back(
        {DiagnosticsEvent::Action{entry.action, result, entry.screen, entry.elapsed.count(), entry.timedOut, code}});
    std::ranges::for_each(events, m_report);
}

void ActionTimer::tick()
{
    std::vector<DiagnosticsEvent> events;
    {
        const std::scoped_lock lock(m_mutex);
        const Seconds now = m_clock.uptime();
        for (auto& [id, entry] : m_open)
            observe(entry, now, events);
    }
    std::ranges::for_each(events, m_report);
}

void ActionTimer::observe(Open& entry, Seconds now, std::vector<DiagnosticsEvent>& events) const
{
    // `lastSeen` moves on even when the gap is not counted. With a longest gap of 2 s, looks at 0,
    // 1 and 10 s add up to 1 s.
    if (const Seconds gap = now - std::exchange(entry.lastSeen, now); gap > 0s && gap <= m_longestGap)
        entry.elapsed += gap;
    if (entry.timedOut || entry.elapsed <= entry.limit)
        return;
    entry.timedOut = true;
    events.push_back(
        {DiagnosticsEvent::Action{entry.action, DiagnosticsResult::noResponse, entry.screen, entry.elapsed.count()}});
}

void ActionTimer::runTicker(const std::stop_token& stop)
{
    // Sleeps while nothing is open, until `start` or a stop request wakes it. The lock ends here
    // because `tick` takes the mutex itself.
    const auto waitForOpenAction = [&] {
        std::unique_lock lock(m_mutex);
        return m_opened.wait(lock, stop, [this] { return !m_open.empty(); });
    };
    while (waitForOpenAction() && m_clock.waitUntil(m_clock.uptime() + tickInterval, stop))
        tick();
}

} // namespace tolvane
