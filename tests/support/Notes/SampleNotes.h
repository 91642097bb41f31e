#pragma once

#include "TolvaneCore/Notes/SavedNote.h"

#include <ostream>

namespace tolvane {

/// A meeting with a new id and only the required fields, held at noon UTC on that day of June 2025.
[[nodiscard]] SavedNote sampleNote(const QString& title, int day = 18, std::vector<MeetingSegment> segments = {});

[[nodiscard]] QStringList titlesOf(const std::vector<SavedNote>& notes);

void PrintTo(const MeetingSegment& segment, std::ostream* stream);
void PrintTo(const MeetingTask& task, std::ostream* stream);
void PrintTo(const SavedNote& note, std::ostream* stream);

} // namespace tolvane
