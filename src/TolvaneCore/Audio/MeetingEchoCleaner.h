#pragma once

#include "TolvaneCore/Audio/EchoCancelling.h"
#include "TolvaneCore/Audio/TargetAudio.h"
#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Time.h"

#include <stop_token>

/// Takes what the loudspeakers played during a meeting (the far track) out of the microphone's (the near track).
namespace tolvane::MeetingEchoCleaner {

inline constexpr int sampleRate = TargetAudio::sampleRate;
/// The least `Outcome::removed` that shows there was an echo.
inline constexpr double echoEvidence = 4.0;

struct Outcome {
    Seconds seconds{};
    /// The ratio by which the far track was stretched to keep pace with the near one.
    double stretch = 1;
    /// The near track's mean energy, in dB.
    double before = 0;
    double after = 0;
    /// The dB taken out while the far track played.
    double removed = 0;

    bool operator==(const Outcome&) const = default;
};

/// It is only ever logged: a meeting that cannot be cleaned is transcribed as it is.
class CleanError : public Error {
public:
    enum class Kind { unreadable, noCanceller, cancellerFailed };

    /// `reason` is also the description.
    [[nodiscard]] static CleanError unreadable(const QString& reason) { return {Kind::unreadable, reason}; }
    [[nodiscard]] static CleanError noCanceller() { return {Kind::noCanceller, "no echo canceller"}; }
    [[nodiscard]] static CleanError cancellerFailed() { return {Kind::cancellerFailed, "the echo canceller failed"}; }

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }

    bool operator==(const CleanError& other) const
    {
        return m_kind == other.m_kind && description() == other.description();
    }

private:
    CleanError(Kind kind, QString description) : Error(std::move(description)), m_kind(kind) {}

    Kind m_kind;
};

/// Writes the cleaned near track to `output`, which is complete only when this returns. An offset is the time from the
/// meeting's start to its track's first sample. Throws `CleanError` or `CancellationError`.
[[nodiscard]] Outcome clean(const QString& near, Seconds nearOffset, const QString& far, Seconds farOffset,
                            const QString& output, const EchoCancelling& canceller, const std::stop_token& stop);

} // namespace tolvane::MeetingEchoCleaner
