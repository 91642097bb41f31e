#pragma once

#include "TolvaneCore/History/HistoryEntry.h"

#include <QDateTime>
#include <QHash>

#include <cstdint>
#include <optional>
#include <span>

namespace tolvane {

/// How often each word follows another in the user's dictations. Only hashes are kept, never the words.
/// Copies share their storage until one changes. Nothing here reports a failure: it can all be learned again.
///
/// The file is "TPP1", the date of the newest learned dictation as a double of seconds since 1970 (0 for none), and
/// for each pair a 64-bit key and a 16-bit count, all little-endian.
class PersonalPairs {
public:
    /// The most pairs kept. Once there are that many, only the known ones go on counting.
    static constexpr qsizetype limit = 20'000;
    /// The UTF-8 bytes of text that one call of `current` learns.
    static constexpr qsizetype budget = 300'000;
    /// The size in bytes beyond which a history file is not worth parsing inside a keyboard.
    static constexpr qint64 largestHistory = 8'000'000;

    [[nodiscard]] static QString fileURL();

    /// Empty when the file is missing or not ours.
    [[nodiscard]] static PersonalPairs load(const QString& path);
    void save(const QString& path) const;

    /// The pairs in `file`, after they have caught up with `history` and been saved, should that have changed since.
    [[nodiscard]] static PersonalPairs current(const QString& file, const QString& history,
                                               qint64 largestHistory = PersonalPairs::largestHistory);

    void learn(const QString& text);

    /// Learns the entries that are newer than all learned so far, oldest first, while they fit into `budget` bytes.
    /// A first entry that is too long by itself is learned in part.
    void catchUp(std::span<const HistoryEntry> entries, qsizetype budget);

    /// What `word` gains after `previous`: 0 for a pair never seen, 1 for one seen once, and up to 4.
    [[nodiscard]] float boost(const QString& previous, const QString& word) const;

    [[nodiscard]] qsizetype count() const { return m_counts.size(); }

    bool operator==(const PersonalPairs&) const = default;

private:
    QHash<std::uint64_t, std::uint16_t> m_counts;
    std::optional<QDateTime> m_learnedThrough;
};

} // namespace tolvane
