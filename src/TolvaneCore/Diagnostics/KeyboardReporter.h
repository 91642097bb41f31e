#pragma once

#include "TolvaneCore/Diagnostics/KeyboardDiagnosticsQueue.h"
#include "TolvanePlatform/Base/Clock.h"

class QSettings;

namespace tolvane {

/// The phone keyboard's own switch for reports, beside its application's settings.
namespace DiagnosticsSwitch {
inline constexpr const char* key = "sendErrorReports";
/// On without a store, and when the store holds no truth value under the key.
[[nodiscard]] bool isOn(const QSettings* store);
void set(bool on, QSettings* store);
} // namespace DiagnosticsSwitch

/// What the phone keyboard reports, written to the queue for its application to send. Does nothing unless the
/// keyboard has full access and reports are on.
class KeyboardReporter {
public:
    KeyboardReporter(KeyboardDiagnosticsQueue queue, bool fullAccess, bool reportsOn, Clock& clock = Clock::system())
        : m_queue(std::move(queue)), m_allowed(fullAccess && reportsOn), m_clock(clock)
    {}

    void record(const DiagnosticsEvent& event) const;
    /// The request's file, which `openFailed` withdraws.
    std::optional<QString> openRequested(const QDateTime& at) const;
    void openFailed(const std::optional<QString>& request) const;

private:
    KeyboardDiagnosticsQueue m_queue;
    bool m_allowed;
    Clock& m_clock;
};

} // namespace tolvane
