/*
 * Follows a diagnostics event from its stored JSON to the forms that are derived from it: an issue
 * with tags, a throttle key and metrics. The sample events below are shared, so one event is
 * checked in each of these forms. Errors become codes first, and the vocabulary of names is
 * closed: a tag with an unknown word gives no issue at all. The last test covers the configuration
 * and the test switch on the command line.
 */
#include "TolvaneCore/Diagnostics/DiagnosticsConfig.h"
#include "TolvaneCore/Diagnostics/DiagnosticsMetric.h"
#include "TolvaneCore/Diagnostics/DiagnosticsTestKind.h"
#include "TolvaneCore/Diagnostics/IssueThrottle.h"
#include "TolvaneCore/Storage/Json.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "support/Base/Testing.h"
#include "support/Diagnostics/RecordedDiagnostics.h"

namespace tolvane {
namespace {

using Name = DiagnosticsCode::Name;

// Throws Json::JsonError on JSON that is not a valid event.
DiagnosticsEvent eventFrom(const QByteArray& json)
{
    return Json::fromBytes<DiagnosticsEvent>(json);
}

// The keys are in alphabetical order because the round trip below compares bytes.
const QByteArray failedFinish = R"({"action":{"_0":"dictation_finish","_1":"failed","afterTimeout":true,)"
                                R"("code":{"name":"stt.http","number":503},"screen":"overlay","seconds":3.5}})";
const QByteArray unansweredStart =
    R"({"action":{"_0":"meeting_start","_1":"no_response","afterTimeout":false,"screen":"meeting","seconds":11}})";
const QByteArray problem = R"({"problem":{"_0":{"name":"net.url","number":-1009},"screen":"note_detail"}})";
// There is no touchP50, and memoryMB is 0; the metrics test relies on both.
const QByteArray sample =
    R"({"keyboardSample":{"_0":{"appearSeconds":0.2,"coldStart":true,"memoryMB":0,"touchP95":0.08}}})";

TEST(DiagnosticsCode, ClassifiesErrorsAndSparesCancellations)
{
    const auto timeout = std::make_exception_ptr(CodedError("slow", {Name::llmTimeout}));
    const auto unknown = std::make_exception_ptr(Error("odd"));
    const auto cancelled = std::make_exception_ptr(CancellationError());

    // A system error keeps its errno as the code's number.
    EXPECT_EQ(DiagnosticsCode::of(SystemError(ENOSPC)), (DiagnosticsCode{Name::sysPOSIX, ENOSPC}));
    EXPECT_EQ(DiagnosticsCode::outcome(unknown),
              (DiagnosticsOutcome{DiagnosticsResult::failed, DiagnosticsCode{Name::other}}));
    // A cancellation has a result but no code, so it does not count as an error.
    EXPECT_EQ(DiagnosticsCode::outcome(cancelled), DiagnosticsOutcome{DiagnosticsResult::cancelled});
    EXPECT_EQ(DiagnosticsCode::summaryFailure(timeout), DiagnosticsCode{Name::llmTimeout});
    // A summary that fails for an unknown reason gets its own code instead of `other`; an error
    // that already has a code keeps it.
    EXPECT_EQ(DiagnosticsCode::summaryFailure(unknown), DiagnosticsCode{Name::summaryFailed});
    EXPECT_EQ(DiagnosticsCode::summaryFailure(cancelled), std::nullopt);
}

TEST(DiagnosticsEvent, KeepsItsStoredForm)
{
    // Reading and writing again must give the same bytes: absent values stay absent, and 1 does
    // not turn into 1.0.
    for (const QByteArray& json :
         {failedFinish, unansweredStart, problem, sample, QByteArray(R"({"appStart":{"seconds":1}})")})
        EXPECT_EQ(Json::toBytes(eventFrom(json)), json);
    // An event is exactly one kind, so an object with two is refused.
    EXPECT_THROW(eventFrom(R"({"appStart":{"seconds":1},"problem":{}})"), Json::JsonError);
}

TEST(DiagnosticsIssue, SaysOnlyVocabularyAndComesBackFromItsTags)
{
    // Each row holds the JSON, the message, the fingerprint joined with bars, and the throttle
    // key. Without a code the result takes its place, as in "meeting_start.no_response". With one,
    // the throttle key is the code alone, without action or screen.
    const std::array<QString, 4> cases[]{
        {failedFinish, "dictation_finish failed: stt.http 503 (overlay)",
         "tolvane|dictation_finish|stt.http 503|overlay", "stt.http 503"},
        {unansweredStart, "meeting_start no_response (meeting)", "tolvane|meeting_start|no_response|meeting",
         "meeting_start.no_response"},
        {problem, "problem: net.url -1009 (note_detail)", "tolvane|problem|net.url -1009|note_detail", "net.url -1009"},
    };
    for (const auto& [json, message, fingerprint, throttleKey] : cases) {
        const auto issue = DiagnosticsIssue::fromEvent(eventFrom(json.toUtf8())).value();
        EXPECT_EQ(issue.message(), message);
        EXPECT_EQ(issue.fingerprint().join(u'|'), fingerprint);
        EXPECT_EQ(issue.throttleKey(), throttleKey);
        // The tags carry the whole issue, so it can be rebuilt from them without loss.
        EXPECT_EQ(DiagnosticsIssue::fromTags(issue.tags()), issue);
    }
}

TEST(DiagnosticsIssue, ForeignTagsDescribeNone)
{
    const auto valid = DiagnosticsIssue::fromEvent(eventFrom(failedFinish)).value().tags();
    // An empty value removes the tag. The others put in a word with the wrong case, a result that
    // is no issue, a code outside the vocabulary and a number with a letter in it.
    const std::pair<QString, std::optional<QString>> changes[]{
        {"tolvane.screen", {}}, {"tolvane.screen", "Overlay"}, {"tolvane.result", "ok"},       {"tolvane.result", {}},
        {"tolvane.action", {}}, {"tolvane.code", "my secret"}, {"tolvane.code_number", "12a"},
    };
    for (const auto& [key, value] : changes) {
        // Each change starts from a fresh copy, so one fault at a time decides the outcome.
        auto tags = valid;
        tags.erase(key);
        if (value)
            tags[key] = *value;
        EXPECT_EQ(DiagnosticsIssue::fromTags(tags), std::nullopt) << key;
    }
}

TEST(IssueThrottle, OneCodeHasOneBudgetOnEveryScreen)
{
    // The budget is two for each throttle key. Two screens use up 503, so the third is refused,
    // while 500 still has its own budget.
    IssueThrottle throttle(2);
    const auto allow = [&](int status, DiagnosticsScreen screen) {
        return throttle.allow({.code = DiagnosticsCode{Name::sttHTTP, status}, .screen = screen});
    };

    EXPECT_TRUE(allow(503, DiagnosticsScreen::overlay));
    EXPECT_TRUE(allow(503, DiagnosticsScreen::meeting));
    EXPECT_FALSE(allow(503, DiagnosticsScreen::menu));
    EXPECT_TRUE(allow(500, DiagnosticsScreen::menu));
}

TEST(DiagnosticsMetric, MeasuresOnlyWhatAnEventHolds)
{
    const auto names = [](const QByteArray& json) {
        QStringList names;
        // The exclamation mark stands for the after_timeout attribute, so one string shows both
        // names and attribute.
        for (const auto& metric : DiagnosticsMetric::metrics(eventFrom(json)))
            names.append(rawValue(metric.name) + (metric.attributes.contains("after_timeout") ? "!" : ""));
        return names.join(u' ');
    };

    EXPECT_EQ(names(failedFinish), "tolvane.action! tolvane.action.seconds!");
    EXPECT_EQ(names(unansweredStart), "tolvane.action tolvane.action.seconds");
    EXPECT_EQ(names(problem), "");
    // The missing touchP50 and the memoryMB of 0 give no metric, so an absent measurement is not
    // sent as a zero.
    EXPECT_EQ(names(sample), "tolvane.keyboard.appear.seconds tolvane.keyboard.touch.p95.seconds");
}

TEST(DiagnosticsConfig, NeedsAnEndpointAndAllowsTestsOnlyInDevelopment)
{
    // The value is trimmed first, so blanks count as no endpoint.
    EXPECT_EQ(DiagnosticsConfig::fromInfo({{"TolvaneSentryDSN", " \n"}}, "app"), std::nullopt);
    // "Production" with a capital is not recognised and falls back to development. The info holds
    // no version, hence the zeros in the release name.
    EXPECT_EQ(DiagnosticsConfig::fromInfo({{"TolvaneSentryDSN", " key\n"}, {"TolvaneSentryEnvironment", "Production"}},
                                          "app"),
              (DiagnosticsConfig{"key", "development", "app@0+0"}));

    const QStringList arguments{"tolvane", "-TolvaneDiagnosticsTest", "hang"};
    EXPECT_EQ(parseDiagnosticsTestKind(arguments, "development"), DiagnosticsTestKind::hang);
    EXPECT_EQ(parseDiagnosticsTestKind(arguments, "production"), std::nullopt);
    // Without the last argument the flag names no kind, so there is no test to run.
    EXPECT_EQ(parseDiagnosticsTestKind(arguments.first(2), "development"), std::nullopt);
}

} // namespace
} // namespace tolvane
