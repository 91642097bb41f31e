/*
 * Builds notes for tests, and prints notes, segments and tasks as JSON so that GoogleTest can show
 * them in a failed comparison. GoogleTest finds PrintTo by argument-dependent lookup, so it
 * belongs in the namespace of those types.
 */
#include "support/Notes/SampleNotes.h"

namespace tolvane {

SavedNote sampleNote(const QString& title, int day, std::vector<MeetingSegment> segments)
{
    // The fixed hour makes a larger day a later note. June has 30 days, so 31 would give an
    // invalid date.
    return {
        .id = QUuid::createUuid(),
        .title = title,
        .createdAt = QDateTime(QDate(2025, 6, day), QTime(12, 0), Qt::UTC),
        .duration = 60s,
        .segments = std::move(segments),
    };
}

QStringList titlesOf(const std::vector<SavedNote>& notes)
{
    QStringList titles;
    for (const SavedNote& note : notes)
        titles.append(note.title);
    return titles;
}

void PrintTo(const MeetingSegment& segment, std::ostream* stream)
{
    *stream << Json::toBytes(segment).constData();
}

void PrintTo(const MeetingTask& task, std::ostream* stream)
{
    *stream << Json::toBytes(task).constData();
}

void PrintTo(const SavedNote& note, std::ostream* stream)
{
    *stream << Json::toBytes(note).constData();
}

} // namespace tolvane
