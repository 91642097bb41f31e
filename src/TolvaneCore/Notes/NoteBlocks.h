#pragma once

#include "TolvaneCore/Notes/MeetingTask.h"

#include <map>

namespace tolvane {

/// One row of a summary as it is shown, without the marks that said its kind.
struct NoteBlock {
    enum class Kind { heading, bullet, paragraph, task };

    Kind kind = Kind::paragraph;
    QString text;
    /// Only a task has one.
    QString owner;

    bool operator==(const NoteBlock&) const = default;
};

namespace NoteBlocks {

struct Pairing {
    /// The stored task behind each task row that has one, by the row's index.
    std::map<std::size_t, MeetingTask> rows;
    /// The stored tasks that no row shows.
    std::vector<MeetingTask> outside;
};

/// A clock time in a text, such as "12:34" or "1:02:03". Its place is given in UTF-16 units.
struct Timestamp {
    qsizetype position = 0;
    qsizetype length = 0;
    Seconds seconds = 0s;

    bool operator==(const Timestamp&) const = default;
};

[[nodiscard]] std::vector<NoteBlock> parse(const QString& summary);
[[nodiscard]] Pairing pair(const std::vector<NoteBlock>& blocks, std::vector<MeetingTask> tasks);
[[nodiscard]] std::vector<Timestamp> timestamps(const QString& text);

} // namespace NoteBlocks
} // namespace tolvane
