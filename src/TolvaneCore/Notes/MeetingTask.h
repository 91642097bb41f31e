#pragma once

#include "TolvaneCore/Storage/Json.h"

#include <vector>

namespace tolvane {

/// One line of a summary's checklist, such as "- [ ] Ana: send the offer".
struct MeetingTask {
    QUuid id;
    /// Empty when nobody was named.
    QString owner;
    QString text;
    bool done = false;

    /// Every parsed task gets a new id.
    [[nodiscard]] static std::optional<MeetingTask> parseLine(const QString& line);
    [[nodiscard]] static std::vector<MeetingTask> parse(const QString& summary);
    /// As `parse`, but the text that stands in for a failed summary has no tasks.
    [[nodiscard]] static std::vector<MeetingTask> tasksInSummary(const std::optional<QString>& summary);

    /// The tasks after a summary was rewritten. One that is repeated keeps its id and its tick; one that is no longer
    /// mentioned stays, at the end, only if it is ticked.
    [[nodiscard]] static std::vector<MeetingTask> merge(std::vector<MeetingTask> old, std::vector<MeetingTask> fresh);

    /// Takes the first task that matches out of `pool`.
    [[nodiscard]] static std::optional<MeetingTask> claim(std::vector<MeetingTask>& pool, const QString& owner,
                                                          const QString& text);

    [[nodiscard]] QString displayText() const;
    /// Whatever the letter case.
    [[nodiscard]] bool matches(const QString& otherOwner, const QString& otherText) const;

    bool operator==(const MeetingTask&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("id", self.id);
        field("owner", self.owner);
        field("text", self.text);
        field("done", self.done);
    }
};

/// What stands in place of a summary that could not be written, followed by the reason.
[[nodiscard]] QString summaryFailurePrefix();

} // namespace tolvane
