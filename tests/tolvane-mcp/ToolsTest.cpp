/*
 * Checks the text that the MCP server's tools return for notes which the tests themselves save to
 * disk. The fixture writes through a NoteStore in the default directory, then asks the running
 * server, so the folder is what carries data from one to the other. Where the plain text is enough
 * the tests use call; where the isError flag or an empty text matters they compare the whole
 * result of request.
 */
#include "TolvaneCore/Notes/NoteStore.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/SpecialFiles.h"
#include "support/Base/Testing.h"
#include "support/Notes/McpClient.h"
#include "support/Notes/SampleNotes.h"

namespace tolvane {
namespace {

using enum MeetingSpeaker;

// The folder is declared before the store because members are initialised in that order and the
// store is built from it.
class Tools : public testing::Test {
protected:
    // Returns the id in its text form, with which the expected lines begin. A failed save is
    // reported, but the test goes on.
    QString saved(const SavedNote& note)
    {
        EXPECT_TRUE(store.save(note));
        return uuidText(note.id);
    }

    const QString folder = NoteStore::defaultDirectory();
    NoteStore store{folder};
    McpClient server;
};

TEST_F(Tools, ANoteSavedBetweenTwoRequestsIsListedInTheSecond)
{
    // The server is already answering before the first note exists, and listing must not create
    // the folder.
    EXPECT_EQ(server.call("list_episodes"), "No episodes yet.");
    EXPECT_TRUE(Files::isAbsent(folder));

    SavedNote note = sampleNote("Weekly sync", 18, {{room, 0s, "a", "A"}, {room, 1s, "b", "B"}, {room, 2s, "c", "A"}});
    // 2725.4 seconds are 45 minutes and 25.4 seconds, listed as 45:25. Speaker A has a name and
    // talks twice but is listed once; B has none and becomes "Speaker B".
    note.duration = 2725.4s;
    note.speakerNames = SpeakerNames::Map{{"A", "Host"}};
    const QString older = saved(note) + " · Weekly sync · 2025-06-18 · 45:25 · Host, Speaker B";
    const QString newer = saved(sampleNote("Later", 19)) + " · Later · 2025-06-19 · 01:00 · ";

    // A limit that is no whole number, or is far too large for an int, counts as no limit: both
    // notes come back, the newer first.
    for (const auto& all : QJsonArray{QJsonValue(), 1.5, "1", true, 1e30})
        EXPECT_EQ(server.call("list_episodes", {{"limit", all}}), newer + '\n' + older);
    EXPECT_EQ(server.call("list_episodes", {{"limit", 1}}), newer);
    EXPECT_EQ(server.call("list_episodes", {{"limit", -3}}), "No episodes yet.");
}

TEST_F(Tools, GiveTranscriptAndSummaryByIdWhateverTheFileIsCalled)
{
    // Fractions are cut off, not rounded: 65.2 s gives 01:05, and 3725.9 s gives 1:02:05. The gap
    // between the two segments must leave no line.
    const SavedNote note =
        sampleNote("Call", 18, {{me, 65.2s, "Hello"}, MeetingSegment::gap(them, 70s), {them, 3725.9s, "Bye", "B"}});
    const QString id = saved(note);
    EXPECT_EQ(server.call("get_transcript", {{"id", id.toLower()}}), "[01:05] Me: Hello\n[1:02:05] Speaker B: Bye");
    EXPECT_EQ(server.call("get_summary", {{"id", id}}), "This episode has no notes yet.");

    // A segment holding just the bracketed remark yields an empty transcript. An empty summary
    // also yields empty text, unlike a missing one, which gets the sentence above.
    SavedNote unheard = sampleNote("Unheard", 18, {{room, 1s, "[not transcribed: no connection]"}});
    unheard.summary = "";
    const QJsonObject byId{{"id", saved(unheard)}};
    EXPECT_EQ(server.request("tools/call", {{"name", "get_transcript"}, {"arguments", byId}}),
              Json::parse(R"({"content":[{"type":"text","text":""}]})").toObject());
    EXPECT_EQ(server.request("tools/call", {{"name", "get_summary"}, {"arguments", byId}}),
              Json::parse(R"({"content":[{"type":"text","text":""}]})").toObject());

    store.update(note.id, [](SavedNote& stored) { stored.summary = "Agreed."; });
    // Once the file has another name, the note can be found only by the id stored inside it.
    Files::move(Files::join(folder, id + ".json"), Files::join(folder, "copy.json"));
    EXPECT_EQ(server.request("tools/call", {{"name", "get_summary"}, {"arguments", QJsonObject{{"id", id}}}}),
              Json::parse(R"({"content":[{"type":"text","text":"Agreed."}]})").toObject());
}

TEST_F(Tools, AnUnknownIdOrToolIsAnErrorInsideTheResult)
{
    const QString id = saved(sampleNote("Call"));
    // Near misses of a real id must fail too: a leading space, braces or missing hyphens are not
    // tidied away.
    for (const QJsonValue wrong : QJsonArray{7, ' ' + id, '{' + id + '}', QString(id).remove('-'), "../x"}) {
        EXPECT_EQ(server.request("tools/call", {{"name", "get_transcript"}, {"arguments", QJsonObject{{"id", wrong}}}}),
                  Json::parse(R"({"content":[{"type":"text","text":"No episode with this id."}],"isError":true})")
                      .toObject());
    }
    EXPECT_EQ(server.request("tools/call"),
              Json::parse(R"({"content":[{"type":"text","text":"Unknown tool."}],"isError":true})").toObject());
}

TEST_F(Tools, SearchShowsEachNoteWithItsFirstTenMatchingLines)
{
    // Of 25 segments the first is changed below, so 24 match and the expected text holds ten of
    // them.
    SavedNote note = sampleNote("Long", 18, std::vector<MeetingSegment>(25, {them, 5s, "La ședință"}));
    note.segments.front().text = "Something else";
    const QString byLines = saved(note) + " · Long · 2025-06-18 · 01:00 · ";
    const QString byTitle = saved(sampleNote("SEDINTA", 19)) + " · SEDINTA · 2025-06-19 · 01:00 · ";

    // The query differs from the notes in case, outer spaces and accents, and must still match. A
    // note found by its title alone shows no lines beneath its heading.
    EXPECT_EQ(server.call("search", {{"query", " Şedinţă "}}),
              byTitle + "\n\n" + byLines + QString("\n[00:05] Them: La ședință").repeated(10));
    EXPECT_EQ(server.call("search"), "Nothing found.");
}

TEST_F(Tools, DigestsAndCorruptNotesAreLeftOutQuietlyEvenWhereTheyAreNoFiles)
{
    SavedNote digest = sampleNote("Private");
    digest.kind = SavedNote::Kind::digest;
    const QString id = saved(digest);
    const QString corrupt = Files::join(folder, "broken.json");
    Files::write(corrupt, "{");
    // These entries end in .json like notes but are not ordinary files, so reading the folder must
    // neither hang on them nor complain.
    for (const auto& [kind, place] : specialFiles())
        place(Files::join(folder, QString(kind) + ".json"));

    EXPECT_EQ(server.call("list_episodes"), "No episodes yet.");
    EXPECT_EQ(server.call("search", {{"query", "Private"}}), "Nothing found.");
    EXPECT_EQ(server.call("get_summary", {{"id", id}}), "No episode with this id.");
    // The end of input must stop the server with exit code 0. Its error output is read after that,
    // when nothing more can be added.
    server.finishInput();
    EXPECT_EQ(server.wait(), 0);
    EXPECT_EQ(server.readAllStandardError(), "");
    EXPECT_EQ(Files::read(corrupt), "{");
}

} // namespace
} // namespace tolvane
