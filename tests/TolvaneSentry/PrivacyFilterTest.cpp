/*
 * Pins down what the privacy filter lets through of crash events, warnings and metrics. A test
 * mixes permitted fields with private ones, filters them and mostly compares the exact result, so
 * a field that slips through fails the test just as a lost one does. Words, paths and single
 * exceptions come first, then whole events, then metrics. The tests share one constant filter; the
 * path test builds two more for app bundles.
 */
#include "TolvaneSentry/PrivacyFilter.h"

#include "TolvaneSentry/SentrySink.h"
#include "support/Base/Testing.h"

#include <QJsonArray>

namespace tolvane {
namespace {

const PrivacyFilter filter("/opt/tolvane");

// Wraps one exception in the place where a Sentry event holds its list, exception.values.
QJsonObject exceptionEvent(const QJsonObject& exception)
{
    return {{"exception", QJsonObject{{"values", QJsonArray{exception}}}}};
}

// If the filter dropped the exception, the missing keys would read as undefined and give an empty
// object, not a crash.
QJsonObject filteredException(const QJsonObject& exception)
{
    const QJsonObject event = filter.event(exceptionEvent(exception));
    return event["exception"]["values"][0].toObject();
}

TEST(PrivacyFilter, KnowsAWord)
{
    // The cases fix the limits: 64 characters pass and 65 do not, an underscore may come first but
    // a digit may not, and a space, dot, accented letter or line break rules the text out.
    const std::vector<std::pair<QString, bool>> cases{
        {"NSInvalidArgumentException", true},
        {QString(64, u'a'), true},
        {QString(65, u'a'), false},
        {"_private", true},
        {"1abc", false},
        {"", false},
        {"two words", false},
        {"a.b", false},
        {"café", false},
        {"line\r\n", false},
    };
    for (const auto& [text, isWord] : cases)
        EXPECT_EQ(PrivacyFilter::isWord(text), isWord) << text;
}

TEST(PrivacyFilter, KeepsSystemPathsAndCutsEveryOther)
{
    // A system prefix alone does not save a path: /usr/home, /usr/Users and /System/Volumes start
    // like system folders yet lead to a person's name, so just the last part is kept.
    const std::vector<std::pair<QString, QString>> cases{
        {"/usr/lib/x86_64-linux-gnu/libc.so.6", "/usr/lib/x86_64-linux-gnu/libc.so.6"},
        {"/System/Library/Frameworks/AppKit.framework/AppKit", "/System/Library/Frameworks/AppKit.framework/AppKit"},
        {"/usr/home/someone/lib.so", "lib.so"},
        {"/usr/Users/someone/lib.so", "lib.so"},
        {"/home/someone/build/bin/tolvane", "tolvane"},
        {"/opt/lib/libfoo.so", "libfoo.so"},
        {"/System/Volumes/Data/Users/someone/Tolvane.app/Contents/MacOS/Tolvane", "Tolvane"},
    };
    for (const auto& [path, kept] : cases)
        EXPECT_EQ(filter.trim(path), kept) << path;

    // Inside the bundle the filter was built for, the path from the bundle down is kept. The user
    // can rename a bundle, so "My Copy.app" is reported as Tolvane.app, while TolvanePhone.app
    // below keeps its name.
    EXPECT_EQ(PrivacyFilter("/Users/someone/My Copy.app").trim("/Users/someone/My Copy.app/Contents/MacOS/Tolvane"),
              "Tolvane.app/Contents/MacOS/Tolvane");
    EXPECT_EQ(PrivacyFilter("/x/TolvanePhone.app").trim("/x/TolvanePhone.app/Keyboard"), "TolvanePhone.app/Keyboard");
}

TEST(PrivacyFilter, ExceptionsLoseTheirMessageAndUnknownTypes)
{
    // Being a word is not required of a type: "App Hanging" has a space and the avfaudio name has
    // dots, yet both are kept. The last two are replaced by a fixed name, as an unknown type could
    // carry free text.
    const std::vector<std::pair<QString, QString>> types{
        {"NSInvalidArgumentException", "NSInvalidArgumentException"},
        {"App Hanging", "App Hanging"},
        {"com.apple.coreaudio.avfaudio", "com.apple.coreaudio.avfaudio"},
        {"my.custom error", "Unknown Exception"},
        {"Fehlerß", "Unknown Exception"},
    };
    for (const auto& [type, kept] : types) {
        const QJsonObject result = filteredException({{"type", type}, {"value", "secret text"}, {"thread_id", 4}});
        // The exact comparison also proves that `value`, the exception's message, is gone while
        // the thread number stays.
        EXPECT_EQ(result, (QJsonObject{{"type", kept}, {"thread_id", 4}})) << type;
    }
    // A missing type is treated like an unknown one, so the result still has a type.
    EXPECT_EQ(filteredException({{"value", "x"}})["type"], "Unknown Exception");
}

TEST(PrivacyFilter, MechanismsKeepWordsAndNumbers)
{
    const QJsonObject result = filteredException({
        {"type", "SIGSEGV"},
        {"mechanism", QJsonObject{{"type", "signal handler"},
                                  {"handled", false},
                                  {"synthetic", true},
                                  {"description", "free text"},
                                  {"meta", QJsonObject{{"signal", QJsonObject{{"number", 11}, {"name", "SIGSEGV"}}},
                                                       {"errno", QJsonObject{{"number", 2}}}}}}},
    });
    // "signal handler" has a space, so it is no word and becomes "generic". The signal keeps its
    // number but loses its name, and errno is dropped although it has the same shape.
    EXPECT_EQ(result["mechanism"], (QJsonObject{{"type", "generic"},
                                                {"handled", false},
                                                {"synthetic", true},
                                                {"meta", QJsonObject{{"signal", QJsonObject{{"number", 11}}}}}}));
}

TEST(PrivacyFilter, FramesAndImagesKeepAddressesAndShortPaths)
{
    // Addresses and `in_app` survive, and the package is cut to its file name. The source file,
    // line number and variables must go, since variables can hold what the user dictated.
    const QJsonObject frame{{"instruction_addr", "0x10"},
                            {"image_addr", "0x1"},
                            {"in_app", true},
                            {"package", "/home/ana/bin/tolvane"},
                            {"filename", "/home/ana/src/x.cpp"},
                            {"lineno", 12},
                            {"vars", QJsonObject{{"text", "dictated"}}}};
    QJsonObject event = exceptionEvent(
        {{"type", "SIGSEGV"},
         {"stacktrace", QJsonObject{{"frames", QJsonArray{frame}}, {"registers", QJsonObject{{"rip", "0x10"}}}}}});
    event["threads"] = QJsonObject{{"values", QJsonArray{QJsonObject{{"id", 7}, {"crashed", true}, {"name", "main"}}}}};
    event["debug_meta"] = QJsonObject{{"images", QJsonArray{QJsonObject{{"type", "elf"},
                                                                        {"code_file", "/home/ana/bin/tolvane"},
                                                                        {"image_addr", "0x1"},
                                                                        {"image_size", 10},
                                                                        {"extra", "x"}}}}};
    const QJsonObject result = filter.event(event);

    const QJsonObject kept{
        {"instruction_addr", "0x10"}, {"image_addr", "0x1"}, {"in_app", true}, {"package", "tolvane"}};
    // The registers object stays but is emptied; its values do not pass.
    EXPECT_EQ(result["exception"]["values"][0]["stacktrace"],
              (QJsonObject{{"frames", QJsonArray{kept}}, {"registers", QJsonObject()}}));
    // The thread loses its name and keeps its number and crashed flag.
    EXPECT_EQ(result["threads"], (QJsonObject{{"values", QJsonArray{QJsonObject{{"id", 7}, {"crashed", true}}}}}));
    EXPECT_EQ(result["debug_meta"]["images"][0],
              (QJsonObject{{"type", "elf"}, {"code_file", "tolvane"}, {"image_addr", "0x1"}, {"image_size", 10}}));
}

TEST(PrivacyFilter, KeepsOnlyAllowedContextsAndNothingFree)
{
    // Private values sit both in sections that are dropped whole, such as `user` and `extra`, and
    // beside permitted fields, such as the device's name next to its model.
    const QJsonObject event{
        {"level", "fatal"},
        {"event_id", "abc"},
        {"release", "tolvane-mac@1+1"},
        {"server_name", "ana-laptop"},
        {"user", QJsonObject{{"username", "ana"}}},
        {"extra", QJsonObject{{"note", "dictated text"}}},
        {"sdk", QJsonObject{{"name", "r"}, {"version", "1"}, {"integrations", QJsonArray{"x"}}}},
        {"contexts", QJsonObject{{"device", QJsonObject{{"model", "PC"}, {"name", "ana-laptop"}}},
                                 {"os", QJsonObject{{"version", 6}}},
                                 {"culture", QJsonObject{{"locale", "ro"}}}}},
        {"tags", QJsonObject{{"user", "ana"}}},
        {"message", QJsonObject{{"formatted", "dictated text"}}},
    };
    // The `sdk` part loses its integrations and gains a setting the input never had: infer_ip
    // "never" tells Sentry not to derive an IP address from the connection. The `os` context
    // disappears along with its single field, a version given as a number instead of text.
    EXPECT_EQ(
        filter.event(event),
        (QJsonObject{
            {"level", "fatal"},
            {"event_id", "abc"},
            {"release", "tolvane-mac@1+1"},
            {"sdk", QJsonObject{{"name", "r"}, {"version", "1"}, {"settings", QJsonObject{{"infer_ip", "never"}}}}},
            {"contexts", QJsonObject{{"device", QJsonObject{{"model", "PC"}}}}},
        }));
}

TEST(PrivacyFilter, AWarningKeepsWhatItWasMadeWith)
{
    const DiagnosticsIssue issue{.action = DiagnosticsAction::meetingStart,
                                 .result = DiagnosticsResult::noResponse,
                                 .screen = DiagnosticsScreen::meeting};
    QJsonObject warning = SentrySink::warning(issue);
    QJsonObject tags = warning["tags"].toObject();
    // Added after the warning was built, this tag shows that even events made by SentrySink have
    // their tags filtered.
    tags["device"] = "ana-laptop";
    // toObject returned a copy, so the changed tags have to be written back.
    warning["tags"] = tags;
    const QJsonObject result = filter.event(warning);

    // The message passes here, though the one in the previous test was dropped; that event had no
    // tolvane tags to go with it.
    EXPECT_EQ(result["message"]["formatted"], "meeting_start no_response (meeting)");
    EXPECT_EQ(result["fingerprint"], QJsonArray({"tolvane", "meeting_start", "no_response", "meeting"}));
    // QJsonObject gives its keys sorted, so the order of this list is fixed.
    EXPECT_EQ(result["tags"].toObject().keys(), QStringList({"tolvane.action", "tolvane.result", "tolvane.screen"}));
    EXPECT_EQ(result["level"], "warning");

    // The tag's name is known but its value is not, so the tag is dropped, and no message or
    // fingerprint is made up for the event.
    const QJsonObject foreign = filter.event({{"tags", QJsonObject{{"tolvane.screen", "nowhere"}}}});
    for (const char* key : {"tags", "fingerprint", "message"})
        EXPECT_FALSE(foreign.contains(key)) << key;
}

TEST(PrivacyFilter, MetricsKeepTheirVocabularyOnly)
{
    const ReporterMetric start{.name = "tolvane.app.start.seconds",
                               .kind = ReporterMetric::Kind::distribution,
                               .value = 1.5,
                               .unit = "second",
                               .attributes = {{"start", "cold"}, {"user", "ana"}, {"sentry.release", "t@1+1"}}};
    const auto kept = filter.metric(start);
    ASSERT_TRUE(kept);
    // The `user` attribute is dropped by name, while the release stays although it is no plain
    // word.
    EXPECT_EQ(kept->attributes, (std::map<QString, QJsonValue>{{"start", "cold"}, {"sentry.release", "t@1+1"}}));

    ReporterMetric odd = start;
    // A known attribute with an unknown value goes, and so does a known value of the wrong type:
    // an array holding "overlay" is not the text "overlay".
    odd.attributes = {{"start", "lukewarm"}, {"screen", QJsonArray{"overlay"}}};
    // A unit the filter does not accept is removed, and the metric itself still passes.
    odd.unit = "millisecond";
    EXPECT_THAT(filter.metric(odd)->attributes, testing::IsEmpty());
    EXPECT_EQ(filter.metric(odd)->unit, std::nullopt);

    // An unknown name is different from a bad attribute or unit: it rejects the whole metric.
    odd.name = "tolvane.dictated.words";
    EXPECT_EQ(filter.metric(odd), std::nullopt);
}

} // namespace
} // namespace tolvane
