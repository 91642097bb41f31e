#pragma once

#include "TolvaneCore/Text/RawValue.h"
#include "TolvanePlatform/Base/Clock.h"

#include <QUuid>

namespace tolvane {

/// The dictation session that the phone keyboard and its host application share.
struct KeyboardSessionState {
    enum class Phase { off, ready, listening, processing, done, error };

    /// How often the writer of a live session is to rewrite it.
    static constexpr Seconds heartbeat = 4s;
    static constexpr Seconds staleAfter = 12s;

    Phase phase = Phase::off;
    std::optional<QDateTime> sessionEndsAt;
    std::optional<QUuid> dictationID;
    QString partial;
    std::optional<QString> final;
    float level = 0;
    std::optional<QString> error;
    QDateTime updatedAt = Clock::system().now();
    bool awaitingKeyboard = false;

    /// The state at rest: one value, with one `updatedAt`, for the life of the process.
    [[nodiscard]] static const KeyboardSessionState& off()
    {
        static const KeyboardSessionState rest;
        return rest;
    }

    [[nodiscard]] bool isOpen(const QDateTime& now) const
    {
        return phase != Phase::off && sessionEndsAt && *sessionEndsAt > now;
    }

    /// Whether it is open and its writer still shows signs of life.
    [[nodiscard]] bool isLive(const QDateTime& now) const
    {
        return isOpen(now) && secondsBetween(updatedAt, now) < staleAfter;
    }

    bool operator==(const KeyboardSessionState&) const = default;
};

constexpr auto enumCases(KeyboardSessionState::Phase)
{
    using Phase = KeyboardSessionState::Phase;
    return std::to_array<EnumCase<Phase>>({{Phase::off, "off"},
                                           {Phase::ready, "ready"},
                                           {Phase::listening, "listening"},
                                           {Phase::processing, "processing"},
                                           {Phase::done, "done"},
                                           {Phase::error, "error"}});
}

} // namespace tolvane
