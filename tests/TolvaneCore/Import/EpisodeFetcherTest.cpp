#include "TolvaneCore/Import/EpisodeFetcher.h"

#include "TolvaneCore/Audio/RecordingImportError.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Import/Recordings.h"
#include "support/StandIns/HttpStandIn.h"

#include <QFile>

#include <mutex>
#include <thread>

namespace tolvane {
namespace {

using Kind = EpisodeError::Kind;
using File = EpisodeFetcher::File;

// Holds a fetcher wired to the local server, with its progress reports and link lookups recorded
// for the tests. Members are built in the order they are declared, so the server must stay above
// the fetcher, which takes its storage origin from server.url().
struct EpisodeFetcherTest : testing::Test {
    HttpStandIn server;
    // Guards reports, so that progress may arrive on a thread other than the test's.
    std::mutex mutex;
    std::vector<double> reports;
    std::vector<QUrl> resolved;
    EpisodeFetcher fetcher{.http = std::make_shared<NetworkEpisodeHTTP>(),
                           .download = EpisodeFetcher::httpDownload([this](double share) {
                               const std::scoped_lock lock(mutex);
                               reports.push_back(share);
                           }),
                           .folder = scratchPath("work"),
                           .resolve =
                               [this](const QUrl& url, const std::stop_token&) {
                                   // Every lookup gives the same storage link, so the length of
                                   // resolved tells a test whether a link was looked up at all.
                                   resolved.push_back(url);
                                   return QUrl("https://storage.rcs-rds.ro/links/ab-1/files");
                               },
                           .storageOrigin = server.url()};
    std::stop_source stop;
    QByteArray mp3 = Files::read(Recordings::made("tone.mp3"));

    // The parsed link is dereferenced without a check, so tests may pass only text that
    // EpisodeLink::parse accepts.
    File fetch(const QString& link) { return fetcher.prepare(*EpisodeLink::parse(link), stop.get_token()); }
    File fetch(const QUrl& link) { return fetch(link.toString()); }

    std::optional<Kind> refusalOf(const QUrl& link) { return refusalOf(link.toString()); }
    std::optional<Kind> refusalOf(const QString& link)
    {
        // An empty result means that no EpisodeError came. The fetched file then stays in the
        // folder, and the test has to remove it before checking leftovers().
        const auto error = thrownBy<EpisodeError>([&] { (void)fetch(link); });
        return error ? std::optional(error->kind()) : std::nullopt;
    }

    /// What the fetcher left in its folder.
    QStringList leftovers() const
    {
        // A missing folder counts as empty, since some tests delete it between fetches.
        return Files::exists(fetcher.folder) ? Files::list(fetcher.folder) : QStringList();
    }

    static Reply audio(const QByteArray& body, const QString& type = "audio/mpeg")
    {
        return {200, body, {{"Content-Type", type}}};
    }
};

TEST_F(EpisodeFetcherTest, DownloadsALinkIntoAPrivateFolderAndSaysHowFarItGot)
{
    server.script("GET /shows/Talk.final.mp3", audio(mp3.repeated(40)));
    const File file = fetch(server.url("/shows/Talk.final.mp3?session=1"));
    // The title loses the query and the last extension only, so the inner dot of "Talk.final"
    // stays.
    EXPECT_EQ(file.title, "Talk.final");
    EXPECT_TRUE(file.isTemporary);
    EXPECT_EQ(Files::parent(file.path), fetcher.folder);
    EXPECT_EQ(Files::read(file.path), mp3.repeated(40));
    const auto others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Any single bit for group or others makes the result non-zero, so the folder must be open to
    // its owner alone.
    EXPECT_FALSE(QFile::permissions(fetcher.folder) & others);
    // At most 101 reports leaves room for one per whole percent from 0 to 100, however many pieces
    // the body arrives in.
    EXPECT_THAT(reports, testing::AllOf(testing::SizeIs(testing::Le(101)), testing::Contains(1.0)));

    EpisodeFetcher::discard(file);
    EXPECT_FALSE(Files::exists(file.path));
    // The file is already gone here, and discarding it again must not throw.
    EpisodeFetcher::discard(file);
}

TEST_F(EpisodeFetcherTest, AcceptsOnlyWhatIsDeclaredOrNamedAsSoundAndLeavesNothingOfTheRest)
{
    server.script("GET /missing.mp3", Reply::error(404, "not found"));
    server.script("GET /page", {200, "<html>Hello</html>", {{"Content-Type", "text/html"}}});
    server.script("GET /page.html", audio(mp3, "application/octet-stream"));
    server.script("GET /shout", audio(mp3, "Audio/mpeg"));
    server.script("GET /plain.m4a", audio(mp3, "application/octet-stream"));
    server.script("GET /film", audio(mp3, "video/mp4"));
    server.script("GET /elsewhere.mp3", Reply::redirect(302, QUrl("file:///etc/passwd")));

    // A type that says nothing, such as application/octet-stream, leaves the decision to the name:
    // the same body is refused as /page.html and accepted as /plain.m4a. A declared video type is
    // enough without any extension, as /film shows.
    const std::vector<std::pair<QString, std::optional<Kind>>> cases{
        {"/missing.mp3", Kind::unreadableLink}, {"/page", Kind::notAudio},
        {"/page.html", Kind::notAudio},         {"/shout", Kind::notAudio},
        {"/plain.m4a", std::nullopt},           {"/film", std::nullopt},
    };
    for (const auto& [path, refusal] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(refusalOf(server.url(path)), refusal);
        if (refusal) {
            EXPECT_THAT(leftovers(), testing::IsEmpty());
        }
        // Removes the file of an accepted case, so that the next refusal is checked against an
        // empty folder.
        Files::remove(fetcher.folder);
    }
    // A redirect away from the web fails as a NetworkError and not as an EpisodeError, so it
    // cannot be a row in the table above.
    const auto redirected = thrownBy<NetworkError>([&] { (void)fetch(server.url("/elsewhere.mp3")); });
    EXPECT_EQ(redirected.value().kind(), NetworkError::Kind::badAddress);
    EXPECT_THAT(leftovers(), testing::IsEmpty());
}

TEST_F(EpisodeFetcherTest, StopsADownloadAtTheLimitWhetherOrNotItsLengthIsAnnounced)
{
    // The limit itself is allowed: 100,000 bytes pass and 100,001 do not.
    fetcher.sizeLimit = 100'000;
    server.script("GET /exact.mp3", audio(QByteArray(100'000, 'a')));
    server.script("GET /announced.mp3", audio(QByteArray(100'001, 'a')));
    // With no length to go by, only counting the bytes as they arrive can end this download.
    server.script("GET /endless.mp3",
                  {200, QByteArray(4096, 'a'), {{"Content-Type", "audio/mpeg"}}, Reply::Manner::streams});

    EXPECT_EQ(QFileInfo(fetch(server.url("/exact.mp3")).path).size(), 100'000);
    // The accepted file has to go first, or the last check would find it instead of what the
    // refused downloads left.
    Files::remove(fetcher.folder);
    EXPECT_EQ(refusalOf(server.url("/announced.mp3")), Kind::tooLarge);
    EXPECT_EQ(refusalOf(server.url("/endless.mp3")), Kind::tooLarge);
    EXPECT_THAT(leftovers(), testing::IsEmpty());
}

TEST_F(EpisodeFetcherTest, FetchesAStorageLinkThroughItsInformation)
{
    // Asked for before the content to learn the file's name, which then appears percent-encoded in
    // the second address. It is answered repeatedly because the fetch under the small limit asks
    // again.
    server.script("GET /api/v2/public/links/ab-1?password=", Reply::json({{"file", QJsonObject{{"name", "Ep 1.mp3"}}}}),
                  HttpStandIn::always);
    // The type is unknown, so the file is accepted for the .mp3 in the name that the information
    // gave.
    server.script("GET /content/links/ab-1/files/get/Ep%201.mp3?path=%2F&force", audio(mp3, "application/x-whatever"));

    // The host is recognised in any case, and the resolver receives the link as it was typed.
    const File file = fetch("https://S.Go.Ro/abc");
    EXPECT_EQ(resolved, std::vector{QUrl("https://S.Go.Ro/abc")});
    EXPECT_EQ(file.title, "Ep 1");
    EXPECT_EQ(Files::read(file.path), mp3);
    EpisodeFetcher::discard(file);

    fetcher.sizeLimit = 10;
    server.script("GET /content/links/", audio(mp3));
    // A full storage link needs no lookup, which is why resolved still has one element below. The
    // size limit applies to storage downloads too.
    EXPECT_EQ(refusalOf("https://storage.rcs-rds.ro/links/ab-1"), Kind::tooLarge);
    // The host is right, but the path does not have the /links/ form that carries an id.
    EXPECT_EQ(refusalOf("https://storage.rcs-rds.ro/share/ab-1"), Kind::unreadableLink);
    EXPECT_EQ(resolved.size(), 1u);
    EXPECT_THAT(leftovers(), testing::IsEmpty());
}

TEST_F(EpisodeFetcherTest, AStorageLinkThatFailsInAnyWayIsUnreadable)
{
    // Replies are used up in the order they were scripted, one failure per attempt: a 201 status,
    // a dropped connection, then two good answers whose content request ends in a 500 and in
    // another drop.
    server.script("GET /api/v2/public/links/", Reply::json({{"file", QJsonObject{{"name", "a.mp3"}}}}, 201));
    server.script("GET /api/v2/public/links/", Reply::drop());
    server.script("GET /api/v2/public/links/", Reply::json({{"file", QJsonObject{{"name", "a.mp3"}}}}), 2);
    server.script("GET /content/links/", Reply::error(500, "broken"));
    server.script("GET /content/links/", Reply::drop());
    for (int attempt = 0; attempt < 4; ++attempt)
        EXPECT_EQ(refusalOf("https://storage.rcs-rds.ro/links/ab-1"), Kind::unreadableLink) << attempt;
    EXPECT_THAT(leftovers(), testing::IsEmpty());
}

TEST_F(EpisodeFetcherTest, AStoppedDownloadLeavesNothing)
{
    server.script("GET /api/v2/public/links/", Reply::json({{"file", QJsonObject{{"name", "a.mp3"}}}}));
    server.script("GET /content/links/", Reply::stall());
    // Waits until the content request has reached the server, so that the stop lands in the middle
    // of a download and not before it.
    std::jthread stopper([&] {
        while (server.requests("GET /content/links/").empty())
            std::this_thread::yield();
        stop.request_stop();
    });
    EXPECT_THROW((void)fetch("https://storage.rcs-rds.ro/links/ab-1"), CancellationError);
    server.release();
    EXPECT_THAT(leftovers(), testing::IsEmpty());
}

TEST_F(EpisodeFetcherTest, AShortLinkIsFollowedWithoutReadingItsBody)
{
    server.script("GET /short", Reply::redirect(302, server.url("/final")));
    // This body has no end, so finalURL() can return only if it does not wait for it.
    server.script("GET /final", {200, QByteArray(4096, 'a'), {}, Reply::Manner::streams});
    EXPECT_EQ(EpisodeFetcher::finalURL(server.url("/short"), {}), server.url("/final"));
}

TEST_F(EpisodeFetcherTest, TakesALocalRecordingAsItIsAndNeverTouchesIt)
{
    using namespace Recordings;
    // A picture is no obstacle as long as there is sound, so only the mute video is refused. The
    // comma expressions write the text file first and then yield its path.
    const std::vector<std::pair<QString, std::optional<Kind>>> cases{
        {made("Talk.final.m4a"), std::nullopt},
        {made("talk.wav"), std::nullopt},
        {made("talk.mp4", 3s, Picture::some), std::nullopt},
        {made("mute.mp4", 3s, Picture::some, Sound::none), Kind::notAudio},
        {(Files::write(scratchPath("notes.txt"), "Dear diary"), scratchPath("notes.txt")), Kind::notAudio},
        {(Files::write(scratchPath("nothing"), "Dear diary"), scratchPath("nothing")), Kind::notAudio},
    };
    for (const auto& [given, refusal] : cases) {
        const QString& path = given; // captured below, which clang refuses for a structured binding
        SCOPED_TRACE(path.toStdString());
        // Read before the fetch and compared after discard(), which must leave a file alone when
        // isTemporary is false.
        const QByteArray before = Files::read(path);
        const auto error = thrownBy<EpisodeError>([&] {
            const File file = fetcher.prepare(path, {});
            EXPECT_EQ(file, (File{path, QFileInfo(path).completeBaseName(), false}));
            EpisodeFetcher::discard(file);
        });
        EXPECT_EQ(error ? std::optional(error->kind()) : std::nullopt, refusal);
        EXPECT_EQ(Files::read(path), before);
    }
    EXPECT_THAT(leftovers(), testing::IsEmpty());
}

TEST_F(EpisodeFetcherTest, AVideoWhoseSoundLastsOverThreeHoursIsRefused)
{
    // Two seconds over three hours. The refusal is a RecordingImportError here, unlike the other
    // refusals of local files.
    const QString film = Recordings::quiet("long.mkv", 3h + 2s);
    EXPECT_EQ(thrownBy<RecordingImportError>([&] { (void)fetcher.prepare(film, {}); }).value().kind(),
              RecordingImportError::Kind::tooLong);
}

TEST_F(EpisodeFetcherTest, RunsYtDlpWithItsArgumentsAndKeepsOnlyWhatItWrote)
{
    const QString audioFile = Recordings::made("tone.m4a");
    const YouTubeToolStandIn tool(audioFile);
    // The ";rm" must reach the tool as part of one argument, as it does when no shell reads the
    // command line.
    const File file = fetch("https://youtu.be/abc?t=1;rm");
    EXPECT_EQ(file.title, "YouTube episode");
    EXPECT_TRUE(file.isTemporary);
    EXPECT_EQ(Files::parent(file.path), fetcher.folder);
    EXPECT_EQ(Files::read(file.path), Files::read(audioFile));
    // The tool is told to write to the very path that is returned, so the result does not depend
    // on a name it might choose itself.
    EXPECT_EQ(tool.arguments(), (QStringList{"--no-playlist", "-f", "bestaudio[ext=m4a]/bestaudio", "-o", file.path,
                                             "https://youtu.be/abc?t=1;rm"}));
}

TEST_F(EpisodeFetcherTest, AYtDlpThatFailsOrIsMissingMakesTheLinkUnreadable)
{
    EXPECT_EQ(refusalOf("https://youtu.be/abc"), Kind::unreadableLink);
    for (const auto manner : {YouTubeToolStandIn::Manner::writesNothing, YouTubeToolStandIn::Manner::fails}) {
        const YouTubeToolStandIn tool(Recordings::made("tone.m4a"), manner);
        EXPECT_EQ(refusalOf("https://www.youtube.com/watch?v=abc"), Kind::unreadableLink);
        // Shows that the refusal came from what the tool did and not from its absence, which gives
        // the same kind of error.
        EXPECT_TRUE(tool.hasRun());
        EXPECT_THAT(leftovers(), testing::IsEmpty());
    }
}

TEST_F(EpisodeFetcherTest, AStopEndsYtDlpAndItsLeftovers)
{
    const YouTubeToolStandIn tool({}, YouTubeToolStandIn::Manner::hangs);
    std::jthread stopper([&] {
        // Waits for both the start and a first file on disk, so that the stop has a process to end
        // and something to clean up.
        while (!tool.hasRun() || leftovers().isEmpty())
            std::this_thread::yield();
        stop.request_stop();
    });
    EXPECT_THROW((void)fetch("https://youtu.be/abc"), CancellationError);
    EXPECT_FALSE(tool.isRunning());
    EXPECT_THAT(leftovers(), testing::IsEmpty());

    // The stop requested above still holds for this token, so the fetch must give up before it
    // starts the tool.
    const YouTubeToolStandIn unstarted({}, YouTubeToolStandIn::Manner::hangs);
    EXPECT_THROW((void)fetch("https://youtu.be/abc"), CancellationError);
    EXPECT_FALSE(unstarted.hasRun());
}

} // namespace
} // namespace tolvane
