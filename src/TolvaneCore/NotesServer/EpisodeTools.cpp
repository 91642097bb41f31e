/*
 * Answers an assistant's questions about the notes with plain text. The tools table drives both
 * public functions: descriptions() turns its rows into schemas and call() finds the function to
 * run in it, so what is offered and what can be run stay in step. A tool function gets its one
 * argument as raw JSON, converts it and reads the notes through EpisodeLibrary. An unknown id or
 * tool name comes back as a Result with isError set, not as an exception.
 */
#include "TolvaneCore/NotesServer/EpisodeTools.h"

#include "TolvaneCore/History/SearchQuery.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvaneCore/Text/Numbers.h"

#include <cmath>

namespace tolvane::EpisodeTools {
namespace {

QString listLine(const SavedNote& note)
{
    QStringList speakers;
    for (const QString& label : SpeakerNames::labels(note.segments))
        speakers.append(SpeakerNames::name(label, note.speakerNames));
    // The id leads because the assistant needs it for get_transcript and get_summary. The date is
    // the UTC one: a note made at 01:30 in a UTC+2 zone shows the day before.
    const QStringList fields{uuidText(note.id), note.title, note.createdAt.toUTC().date().toString(Qt::ISODate),
                             MeetingNotes::timestamp(note.duration), speakers.join(", ")};
    return fields.join(" · ");
}

QString transcriptLine(const MeetingSegment& segment, const SavedNote& note)
{
    return u'[' + MeetingNotes::timestamp(segment.start) + "] " + SpeakerNames::name(segment, note.speakerNames) +
           ": " + segment.text;
}

QString searchBlock(const SavedNote& note, const SearchQuery& query)
{
    constexpr int mostLines = 10;
    QString block = listLine(note);
    int shown = 0;
    // Only matching segments count towards the limit, so the loop may run through the whole
    // transcript. If no single segment matches, the block is just the list line.
    for (auto segment = note.segments.begin(); segment != note.segments.end() && shown < mostLines; ++segment) {
        if (query.occursIn(segment->text)) {
            block += u'\n' + transcriptLine(*segment, note);
            ++shown;
        }
    }
    return block;
}

Result noSuchEpisode()
{
    return {"No episode with this id.", true};
}

Result listEpisodes(const EpisodeLibrary& library, const QJsonValue& limit)
{
    constexpr qint64 defaultLimit = 50;
    // JSON numbers arrive as doubles, so 20 and 20.0 both count as whole. A limit of 2.5, a string
    // or a missing one gives 50. The range isn't checked here, because episodes() clamps it.
    const bool isWhole = limit.isDouble() && std::trunc(limit.toDouble()) == limit.toDouble();
    QStringList lines;
    for (const SavedNote& note : library.episodes(isWhole ? Numbers::toInteger(limit.toDouble()) : defaultLimit))
        lines.append(listLine(note));
    return {lines.isEmpty() ? "No episodes yet." : lines.join(u'\n')};
}

Result getTranscript(const EpisodeLibrary& library, const QJsonValue& id)
{
    const auto note = library.episode(id.toString());
    if (!note)
        return noSuchEpisode();
    QStringList lines;
    for (const MeetingSegment& segment : note->segments) {
        if (!segment.isGap())
            lines.append(transcriptLine(segment, *note));
    }
    return {lines.join(u'\n')};
}

Result getSummary(const EpisodeLibrary& library, const QJsonValue& id)
{
    const auto note = library.episode(id.toString());
    // An episode without a summary is an ordinary answer; only an id that isn't found sets
    // isError.
    return note ? Result{note->summary.value_or("This episode has no notes yet.")} : noSuchEpisode();
}

Result search(const EpisodeLibrary& library, const QJsonValue& query)
{
    // The library's search tells which notes match but not where, so the query is applied again to
    // pick out the lines.
    const SearchQuery wanted(query.toString());
    QStringList blocks;
    for (const SavedNote& note : library.search(query.toString()))
        blocks.append(searchBlock(note, wanted));
    return {blocks.isEmpty() ? "Nothing found." : blocks.join("\n\n")};
}

/// Every tool takes one argument.
struct Tool {
    const char* name;
    const char* description;
    const char* argument;
    const char* argumentType;
    // Goes into the published schema only; call() doesn't look at it.
    bool isRequired;
    // The value is undefined when the caller left the argument out, so the function has to cope
    // with that.
    Result (*run)(const EpisodeLibrary&, const QJsonValue&);
};

constexpr auto tools = std::to_array<Tool>({
    {"list_episodes", "Recent episodes and meetings: id, title, date, length, speakers.", "limit", "integer", false,
     listEpisodes},
    {"get_transcript", "The whole transcript of one episode, with times and speaker names.", "id", "string", true,
     getTranscript},
    {"get_summary", "The notes of one episode.", "id", "string", true, getSummary},
    {"search", "Which episodes mention something, with the matching lines.", "query", "string", true, search},
});

} // namespace

QJsonArray descriptions()
{
    QJsonArray all;
    for (const Tool& tool : tools) {
        // For list_episodes the properties are {"limit": {"type": "integer"}} and the required
        // list is empty; for search it is ["query"].
        const QJsonObject schema{
            {"type", "object"},
            {"properties", QJsonObject{{tool.argument, QJsonObject{{"type", tool.argumentType}}}}},
            {"required", tool.isRequired ? QJsonArray{tool.argument} : QJsonArray()},
        };
        all.append(QJsonObject{{"name", tool.name}, {"description", tool.description}, {"inputSchema", schema}});
    }
    return all;
}

Result call(const EpisodeLibrary& library, const QString& name, const QJsonObject& arguments)
{
    for (const Tool& tool : tools) {
        if (name == QLatin1StringView(tool.name))
            return tool.run(library, arguments[QLatin1StringView(tool.argument)]);
    }
    return {"Unknown tool.", true};
}

} // namespace tolvane::EpisodeTools
