/*
 * Covers small rules around the end of a meeting: which audio tracks are worth keeping, whether a
 * track kept pace with the clock, how failures are reported and when the network counts as back.
 * The last test writes the Markdown copy and reads it back through the import.
 */
#include "Doubles.h"
#include "TolvaneCore/Meetings/FinalTranscriptNetworkWatcher.h"
#include "TolvaneCore/Meetings/MeetingAudio.h"
#include "TolvaneCore/Meetings/MeetingFile.h"
#include "TolvaneCore/Meetings/MeetingStopReport.h"
#include "TolvaneCore/Notes/LegacyMeetingImport.h"
#include "TolvaneCore/Storage/TextFile.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/FullDisk.h"

#include <cmath>

namespace tolvane {
namespace {

TEST(MeetingAudio, KeepsTheWholeTracksOfAMeetingWithSomethingInIt)
{
    using MeetingAudio::tracksToKeep;
    // One track of 5 s is enough to keep the other one too, however short. The flagged track of 60
    // s does not count, which leaves only 4 s. When the last argument is false, 3 s are kept, but
    // a length of NaN is not.
    EXPECT_EQ(tracksToKeep({{"me", 3s}, {"them", 0s}}, true), QStringList());
    EXPECT_EQ(tracksToKeep({{"me", 3s}, {"them", Seconds(NAN)}}, false), QStringList{"me"});
    EXPECT_EQ(tracksToKeep({{"me", 60s, true}, {"them", 4s}}, true), QStringList());
    EXPECT_EQ(tracksToKeep({{"me", 5s}, {"them", 1s}}, true), (QStringList{"me", "them"}));
}

TEST(MeetingAudio, ComparesWithTheClockOnlyWhenThereIsEnoughToCompare)
{
    // Three seconds short of 100 is too much. Nothing is compared below 10 s, with no audio at all
    // or with a length of NaN, and the answer is then true.
    EXPECT_TRUE(MeetingAudio::keptTime(101s, 100s));
    EXPECT_FALSE(MeetingAudio::keptTime(97s, 100s));
    EXPECT_FALSE(MeetingAudio::keptTime(1s, 10s));
    EXPECT_TRUE(MeetingAudio::keptTime(1s, 9.9s));
    EXPECT_TRUE(MeetingAudio::keptTime(0s, 100s));
    EXPECT_TRUE(MeetingAudio::keptTime(1s, Seconds(NAN)));
}

TEST(MeetingStopReport, NamesTheWorstFailureAndListsTheOthersOnce)
{
    using enum DiagnosticsResult;
    using Name = DiagnosticsCode::Name;
    const DiagnosticsCode live{Name::netURL, -1009};
    const DiagnosticsCode summary{Name::summaryFailed};
    // A saved note with its job stays ok and lists the failures. Otherwise one failure becomes the
    // main code, and a live failure that takes this place is not listed again. With no facts at
    // all the meeting was cancelled.
    const std::pair<MeetingStopReport::Facts, MeetingStopReport> cases[] = {
        {{.saved = true, .liveFailure = live, .summaryFailure = summary, .trackFailed = true},
         {ok, {}, {live, summary, {Name::meetingAudioNotKept}}}},
        {{.saved = true, .queueFailed = true}, {failed, DiagnosticsCode{Name::meetingQueueFailed}}},
        {{.hasContent = true, .liveFailure = live}, {failed, DiagnosticsCode{Name::noteSaveFailed}, {live}}},
        {{.liveFailure = live}, {failed, live}},
        {{}, {cancelled}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(MeetingStopReport::of(test.first), test.second);
}

TEST(NetworkReturn, IsOnlyAChangeFromDownToUp)
{
    NetworkReturn network;
    std::vector<bool> returns;
    // Being up at the first update is no return; only the fifth value follows a down.
    for (const bool up : {true, true, false, false, true, true})
        returns.push_back(network.update(up));
    EXPECT_THAT(returns, testing::ElementsAre(false, false, false, false, true, false));
}

TEST(MeetingFile, CanBeReadBackAndSurvivesAFailedWrite)
{
    MeetingNotes notes{.startedAt = QDateTime(QDate(2025, 3, 5), QTime(9, 7, 3)).toUTC()};
    notes.add(me(4s, "Bună"));
    const QString path = MeetingFile::write(notes).value();
    {
        const FullDisk full;
        // The same start gives the same path, so this write aims at the good file, whose content
        // must survive for the checks below.
        EXPECT_FALSE(MeetingFile::write({.startedAt = notes.startedAt}));
    }

    // The name uses local time, although the notes hold the start in UTC.
    EXPECT_TRUE(path.endsWith("/Meetings/2025-03-05 09.07.03.md"));
    const SavedNote note = LegacyMeetingImport::note(readTextFile(path).value(), Files::name(path));
    EXPECT_TRUE(note.title.startsWith("Meeting · Mar 5, 2025, 9:07")) << note.title;
    EXPECT_EQ(note.createdAt, notes.startedAt);
    EXPECT_EQ(note.segments, notes.segments);
}

} // namespace
} // namespace tolvane
