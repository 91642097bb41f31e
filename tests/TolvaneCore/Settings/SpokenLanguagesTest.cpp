/*
 * Checks what follows from the user's chosen languages: the profile, the codes for live text, the
 * filler words to remove, the names to show and the language of a recording. Codes come in many
 * spellings, so much of this is about reducing them to a base language and dropping entries that
 * name none.
 */
#include "TolvaneCore/Settings/SpokenLanguages.h"

#include "TolvaneCore/Settings/RecordingLanguage.h"
#include "TolvaneCore/Text/Pattern.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

TEST(SpokenLanguages, TheChosenCodesDecideProfileAndLiveText)
{
    using enum SpokenLanguages::Profile;
    // Romanian and English, or no choice, make the home profile, which passes its codes on as they
    // were given. Romanian with German is mixed, and its codes are cleaned: " DE-at " becomes de.
    // Without a home language it is other, where pl is left out of the stream and id with xx
    // leaves no live text.
    const struct {
        QStringList chosen;
        SpokenLanguages::Profile profile;
        bool hasLiveText;
        QStringList streamed;
    } cases[]{
        {{}, home, true, {}},
        {{"RO", "ro-RO", "auto", "", "en_US"}, home, true, {"RO", "ro-RO", "auto", "", "en_US"}},
        {{"ro", " DE-at "}, mixed, true, {"ro", "de"}},
        {{"de", "pl"}, other, true, {"de"}},
        {{"id", "xx"}, other, false, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.chosen.join(u','));
        const SpokenLanguages languages(expected.chosen);
        EXPECT_EQ(languages.profile(), expected.profile);
        EXPECT_EQ(languages.hasLiveText(), expected.hasLiveText);
        EXPECT_EQ(languages.liveStreamCodes(), expected.streamed);
    }
}

TEST(SpokenLanguages, FillersAreWholeWordsAndNeverUnits)
{
    const Pattern home(SpokenLanguages::home().fillerPattern());
    // A filler takes its comma or full stop with it but leaves the spaces, hence three before
    // album, which keeps its own "um".
    EXPECT_EQ(home.replace("ăă, da hmmm. mm album", ""), " da   album");
    // After a number, mm is a unit, with or without a space between.
    EXPECT_FALSE(home.occursIn("5 mm and 35mm"));

    // In German, um is an ordinary word.
    EXPECT_FALSE(Pattern(SpokenLanguages({"de"}).fillerPattern()).occursIn("um acht"));
}

TEST(SpokenLanguages, NamesComeInTheReadersLanguage)
{
    EXPECT_EQ(SpokenLanguages::name("de", QLocale("ro")), "Germană");
    EXPECT_EQ(SpokenLanguages::name("xx", QLocale("en")), "xx");
    EXPECT_EQ(SpokenLanguages::name("ro", QLocale::c()), "Romanian");
    // The second argument lists codes to leave out.
    EXPECT_EQ(SpokenLanguages({"ro", "en", "fr"}).names(QLocale("en"), {"en"}), "Romanian, French");
}

TEST(RecordingLanguage, PicksRealLanguagesAndFallsBackToEnglish)
{
    EXPECT_EQ(RecordingLanguage::code({"Auto", "ro_RO"}), "ro");
    EXPECT_EQ(RecordingLanguage::code({"", "-"}), "en");
    EXPECT_EQ(RecordingLanguage::firstSavedCodes(false, "de", {"hu-HU", "ro-RO", "en"}), (QStringList{"ro", "en"}));
    EXPECT_EQ(RecordingLanguage::defaultCodes("ro-RO"), QStringList{"en"});
    // en-US and en become one option, auto is dropped, and the current de is added at the end.
    EXPECT_EQ(RecordingLanguage::options({"en-US", "auto", "en", "ro"}, "de"), (QStringList{"en", "ro", "de"}));
}

TEST(RecordingLanguageChoice, APickLastsForOneMeeting)
{
    RecordingLanguageChoice choice({"ro"});
    // Picking the language already in force does not count as a choice, so the next meeting's fr
    // wins. A differing pick, de, holds until that meeting is finished.
    choice.pick("ro");
    choice.startMeeting({"fr"});
    EXPECT_EQ(choice.code(), "fr");

    choice.pick("de");
    choice.startMeeting({"fr"});
    EXPECT_EQ(choice.code(), "de");

    choice.finishMeeting({"fr"});
    choice.startMeeting({"it"});
    EXPECT_EQ(choice.code(), "it");
}

} // namespace
} // namespace tolvane
