#pragma once

#include "TolvaneCore/Diagnostics/DiagnosticsEvent.h"
#include "TolvanePlatform/Base/Clock.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tolvane {

struct DiagnosticsActionToken {
    qint64 id = 0;

    bool operator==(const DiagnosticsActionToken&) const = default;
};

/// Times what the user waits for. An action that passes its limit is reported as unanswered there and then, so
/// that a hang which never ends is reported too. Any thread may use it.
class ActionTimer {
public:
    using Report = std::function<void(const DiagnosticsEvent&)>;

    [[nodiscard]] static ActionTimer& shared();

    /// With `ticking` off, only `tick` and `finish` notice a limit. An interval between two looks at an action that
    /// is longer than `longestGap` does not count towards its time. Events go to `Diagnostics` unless `report` is set.
    ActionTimer(bool ticking, Seconds longestGap, Clock& clock = Clock::system(), Report report = {});

    [[nodiscard]] DiagnosticsActionToken start(DiagnosticsAction action, DiagnosticsScreen screen,
                                               Seconds recordedSeconds = 0s);

    /// Does nothing for an absent token, or one that is no longer open.
    void finish(std::optional<DiagnosticsActionToken> token, DiagnosticsResult result,
                std::optional<DiagnosticsCode> code = std::nullopt);

    void tick();

private:
    struct Open {
        DiagnosticsAction action;
        DiagnosticsScreen screen;
        Seconds limit;
        Seconds elapsed;
        Seconds lastSeen;
        bool timedOut = false;
    };

    void observe(Open& entry, Seconds now, std::vector<DiagnosticsEvent>& events) const;
    void runTicker(const std::stop_token& stop);

    const bool m_ticking;
    const Seconds m_longestGap;
    Clock& m_clock;
    const Report m_report;

    std::mutex m_mutex;
    std::condition_variable_any m_opened;
    std::map<qint64, Open> m_open;
    qint64 m_lastID = 0;
    std::jthread m_ticker;
};

} // namespace tolvane
