/*
 * Exercises the queue of small files in which keyboard diagnostics wait until they are drained,
 * and the measurements that feed it. A write stores one record in one file, whose name gives its
 * kind and time. A drain turns the files into events and deletes the ones it has settled. Requests
 * to open the app are special: they stay as files until an answer or the passing of 5 s decides
 * what they become. Times are passed in, so most tests need no clock.
 */
#include "TolvaneCore/Diagnostics/AppStartReport.h"
#include "TolvaneCore/Diagnostics/KeyboardAppearance.h"
#include "TolvaneCore/Diagnostics/KeyboardReporter.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"
#include "support/Diagnostics/RecordedDiagnostics.h"

#include <QFile>
#include <QSettings>

namespace tolvane {
namespace {

// A fixed point in time from which the requests and answers below are offset.
const QDateTime start = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

// The event that an open request turns into, on the keyboard screen and without a code.
DiagnosticsEvent openApp(DiagnosticsResult result, double seconds, bool afterTimeout = false)
{
    return {DiagnosticsEvent::Action{.action = DiagnosticsAction::keyboardOpenApp,
                                     .result = result,
                                     .screen = DiagnosticsScreen::keyboard,
                                     .seconds = seconds,
                                     .afterTimeout = afterTimeout}};
}

const DiagnosticsEvent sample{KeyboardSample{.appearSeconds = 0.2, .coldStart = true, .memoryMB = 30}};
const DiagnosticsEvent problem{DiagnosticsEvent::Problem{.screen = DiagnosticsScreen::keyboard}};

struct KeyboardQueue : testing::Test {
    KeyboardDiagnosticsQueue queue{scratchPath("queue")};

    [[nodiscard]] QStringList names() const { return Files::list(queue.directory()); }

    // Sets the modification time, by which the queue judges files it cannot read. Qt needs the
    // file open for this, and ReadWrite leaves its content alone.
    void age(const QString& name, const QDateTime& modified) const
    {
        QFile file(Files::join(queue.directory(), name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
};

TEST_F(KeyboardQueue, NamesFilesByKindAndTimeAndKeepsTheNewestFifty)
{
    const auto path = queue.write({sample}, QDateTime::fromMSecsSinceEpoch(12'345, Qt::UTC));
    ASSERT_TRUE(path);
    // The time is padded to 15 digits, so 12345 ms becomes 000000000012345 and sorting by name is
    // sorting by time.
    EXPECT_THAT(Files::name(*path).toStdString(), testing::MatchesRegex("sample-000000000012345-[0-9A-F-]{36}\\.json"));
    EXPECT_EQ(Files::read(*path), R"({"event":{"_0":{"keyboardSample":{"_0":{"appearSeconds":0.2,"coldStart":true,)"
                                  R"("memoryMB":30}}}}})");

    // One more than the limit, a second apart. The event at `start` is the oldest and goes, so the
    // first one left is from a second later.
    for (int index = 0; index < KeyboardDiagnosticsQueue::maxPerKind + 1; ++index)
        ASSERT_TRUE(queue.write({problem}, start.addSecs(index)));
    const QStringList events = names().filter(QRegularExpression("^event-"));
    EXPECT_EQ(events.size(), KeyboardDiagnosticsQueue::maxPerKind);
    EXPECT_TRUE(events.front().contains(QString::number(start.addSecs(1).toMSecsSinceEpoch())));
    // The limit holds for each kind separately: the sample is older than every event here and
    // still stays.
    EXPECT_EQ(names().size(), KeyboardDiagnosticsQueue::maxPerKind + 1) << "the sample stays";
}

TEST_F(KeyboardQueue, DrainsEventsAndJudgesOpenRequestsByTheirAnswer)
{
    // Times are seconds after `start`. `handled` is when the app last answered, `now` is when the
    // queue is drained, and `filesLeft` counts the requests that are still open.
    struct Case {
        std::vector<Seconds> requests;
        std::optional<Seconds> handled;
        Seconds now;
        std::vector<DiagnosticsEvent> events;
        size_t filesLeft;
    };
    using enum DiagnosticsResult;
    // An unanswered request is reported with the limit of 5 s, even when drained after 6. An
    // answer belongs to the latest request before it: with requests at 0 and 2 and an answer at 4,
    // the second gets ok after 2 s and the first stays open. At 6 the first is past 5 s and
    // becomes no_response. An answer after 7 s gives both events. The request at 10 lies after its
    // answer and after `now`, so it is left alone.
    const std::vector<Case> cases{
        {{0s}, 3s, 3s, {openApp(ok, 3)}, 0},
        {{0s}, 7s, 7s, {openApp(noResponse, 5), openApp(ok, 7, true)}, 0},
        {{0s}, std::nullopt, 4s, {}, 1},
        {{0s}, std::nullopt, 6s, {openApp(noResponse, 5)}, 0},
        {{0s, 2s}, 4s, 4s, {openApp(ok, 2)}, 1},
        {{0s, 2s}, 6s, 6s, {openApp(ok, 4), openApp(noResponse, 5)}, 0},
        {{10s}, 4s, 8s, {}, 1},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        // A request left over from the case before would be judged again in this one.
        queue.removeAll();
        const Case& test = cases[index];
        for (const Seconds at : test.requests)
            ASSERT_TRUE(queue.write({KeyboardRecord::OpenRequest{dateAfter(start, at)}}, dateAfter(start, at)));
        const auto handled = test.handled ? std::optional(dateAfter(start, *test.handled)) : std::nullopt;
        EXPECT_EQ(queue.drain(dateAfter(start, test.now), handled), test.events);
        EXPECT_EQ(names().size(), test.filesLeft);
    }

    queue.removeAll();
    (void)queue.write({sample}, start);
    (void)queue.write({problem}, start.addSecs(1));
    // The files are read in name order, so the event comes before the sample although it was
    // written later.
    EXPECT_EQ(queue.drain(start, std::nullopt), (std::vector<DiagnosticsEvent>{problem, sample}));
    EXPECT_THAT(names(), testing::IsEmpty());
}

TEST_F(KeyboardQueue, LeavesAnUnreadableFileForAMinute)
{
    Files::makeFolder(queue.directory());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const char* name : {"event-1-young.json", "event-2-old.json", "event-4-just-over.json"})
        Files::write(Files::join(queue.directory(), name), "");
    // Blanks are no record either, so this file is as unreadable as the empty ones.
    Files::write(Files::join(queue.directory(), "event-3-large.json"), QByteArray(5000, ' '));
    // The ages are set after all the writing, because a write sets the modification time anew.
    age("event-1-young.json", now.addSecs(-10));
    age("event-2-old.json", now.addSecs(-61));
    age("event-3-large.json", now.addSecs(-61));
    // Half a second over the minute is enough; counted in whole seconds, this file would still be
    // 60 s old.
    age("event-4-just-over.json", now.addMSecs(-60'500));

    EXPECT_THAT(queue.drain(now, std::nullopt), testing::IsEmpty());
    // A young file may still be in the middle of being written, so it is kept for a later drain.
    EXPECT_EQ(names(), QStringList({"event-1-young.json"}));
}

TEST_F(KeyboardQueue, TheReporterWritesOnlyWhenAllowed)
{
    const KeyboardReporter silent(queue, true, false);
    silent.record(problem);
    EXPECT_FALSE(silent.openRequested(start));
    // A reporter that may not write does not even create the folder.
    EXPECT_TRUE(Files::isAbsent(queue.directory()));

    const KeyboardReporter reporter(queue, true, true);
    const auto request = reporter.openRequested(start);
    ASSERT_TRUE(request);
    // The failure replaces the open request. Had the request stayed, the drain 60 s later would
    // report it as unanswered too.
    reporter.openFailed(request);
    auto failed = openApp(DiagnosticsResult::failed, 0);
    std::get<DiagnosticsEvent::Action>(failed.value).code =
        DiagnosticsCode{.name = DiagnosticsCode::Name::keyboardOpenFailed};
    EXPECT_EQ(queue.drain(start.addSecs(60), std::nullopt), std::vector{failed});
}

TEST(DiagnosticsSwitch, IsOnUnlessATruthValueSaysOtherwise)
{
    EXPECT_TRUE(DiagnosticsSwitch::isOn(nullptr));
    QSettings store(scratchPath("defaults.ini"), QSettings::IniFormat);
    EXPECT_TRUE(DiagnosticsSwitch::isOn(&store));
    // The text "no" is not taken for false, so the switch stays on; so do a missing store and a
    // missing key.
    store.setValue(DiagnosticsSwitch::key, "no");
    EXPECT_TRUE(DiagnosticsSwitch::isOn(&store));
    DiagnosticsSwitch::set(false, &store);
    EXPECT_FALSE(DiagnosticsSwitch::isOn(&store));
    // Writes the setting out, so that a second QSettings on the same path finds it.
    store.sync();
    const QSettings reread(store.fileName(), QSettings::IniFormat);
    EXPECT_FALSE(DiagnosticsSwitch::isOn(&reread));
}

TEST(KeyboardMeasures, TakePercentilesByRankAndMeasureOneAppearance)
{
    TouchTimings touches;
    EXPECT_EQ(touches.percentile(50), std::nullopt);
    // The negative time is dropped, which leaves 0.1, 0.2, 0.3 and 0.4.
    for (const double seconds : {0.4, 0.1, -1.0, 0.3, 0.2})
        touches.add(seconds);
    EXPECT_EQ(touches.count(), 4);
    // The result is one of the measured values, not a mean: half of 4 is rank 2, so 0.2 and not
    // 0.25. 95 % of 4 is 3.8, rounded up to rank 4, and percentile 0 takes the first.
    EXPECT_EQ(touches.percentile(50), 0.2);
    EXPECT_EQ(touches.percentile(95), 0.4);
    EXPECT_EQ(touches.percentile(0), 0.1);

    KeyboardAppearance appearance;
    EXPECT_EQ(appearance.disappeared(10), std::nullopt);
    // A cold start is measured from loaded(): 2 - 1 gives 1 s, where willAppear() would give 0.5.
    // The second didAppear() does not change it.
    appearance.loaded(1);
    appearance.willAppear(1.5);
    appearance.didAppear(2);
    appearance.didAppear(9);
    appearance.touches.add(0.05);
    EXPECT_EQ(
        appearance.disappeared(12),
        (KeyboardSample{.appearSeconds = 1, .coldStart = true, .touchP50 = 0.05, .touchP95 = 0.05, .memoryMB = 12}));
    appearance.willAppear(20);
    // Appearing before the announced time gives 0 instead of a negative duration.
    appearance.didAppear(19);
    EXPECT_EQ(appearance.disappeared(0)->appearSeconds, 0);
    EXPECT_FALSE(appearance.cold);
}

TEST(AppStartReport, ReportsOnlyARealStartWithinItsLimit)
{
    EXPECT_EQ(AppStartReport::event(1.5, false, false, 2.0),
              (DiagnosticsEvent{DiagnosticsEvent::AppStart{.seconds = 1.5}}));
    // A start that takes exactly the limit still counts.
    EXPECT_TRUE(AppStartReport::event(2.0, false, false, 2.0));
    // Refused are a negative time, either flag being set, a time over the limit and a time that is
    // not known.
    for (const auto& refused :
         {AppStartReport::event(-0.5, false, false, std::nullopt), AppStartReport::event(1, true, false, std::nullopt),
          AppStartReport::event(1, false, true, std::nullopt), AppStartReport::event(2.5, false, false, 2.0),
          AppStartReport::event(std::nullopt, false, false, std::nullopt)})
        EXPECT_EQ(refused, std::nullopt);

    // Measures the test process itself, so just bounds can be checked.
    const auto seconds = ProcessMeasure::secondsSinceProcessStart(QDateTime::currentDateTimeUtc());
    ASSERT_TRUE(seconds);
    EXPECT_GE(*seconds, 0);
    EXPECT_GT(ProcessMeasure::memoryFootprintMB().value_or(0), 1);
}

} // namespace
} // namespace tolvane
