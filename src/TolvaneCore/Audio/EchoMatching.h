#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QString>

#include <optional>
#include <set>
#include <span>

/// Finds the microphone's words that repeat the call's. Every list of words is sorted by time.
namespace tolvane::EchoMatching {

struct Word {
    /// Folded, so that equal words are equal texts.
    QString text;
    Seconds time{};
    std::size_t segment = 0;
    qsizetype token = 0;
};

using Words = std::span<const Word>;

/// The indices into `mine` that lie in a run of words following the call's at a steady delay.
[[nodiscard]] std::set<std::size_t> matches(Words mine, Words call);

/// How many long, unbroken stretches of one line are matched.
[[nodiscard]] int clearStretches(const std::set<std::size_t>& matched, Words mine);

/// The median delay from the nearest equal word of the call.
[[nodiscard]] std::optional<Seconds> medianDelay(Words mine, Words call);

} // namespace tolvane::EchoMatching
