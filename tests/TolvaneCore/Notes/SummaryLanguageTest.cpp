/*
 * Checks how the language of a summary is chosen and put into the prompt. `rule` and
 * `digestPrompt` turn a language code into prompt text, while `isEnglish` and `dominant` judge a
 * text in the light of the languages that the user speaks.
 */
#include "TolvaneCore/Notes/SummaryLanguage.h"

#include "support/Base/Testing.h"

namespace tolvane {
namespace {

const QString english = "Please send me the offer by tomorrow morning, so that we can talk it over.";
const QString romanian = "Te rog să îmi trimiți oferta până mâine.";

TEST(SummaryLanguage, NamesTheLanguageUnlessThePromptsAlreadyServeIt)
{
    // Case and region make no difference here: Romanian, English and an empty code add nothing to
    // the prompt.
    for (const char* code : {"", "RO", "ro-RO", "en-US"})
        EXPECT_EQ(SummaryLanguage::rule(code), "") << code;
    EXPECT_TRUE(SummaryLanguage::rule("pt_BR").startsWith("\n\n# Output language: Portuguese\n\n"));
    // A code without a known name stands in for the name itself.
    EXPECT_EQ(SummaryLanguage::rule("qqq").count("qqq"), 4);
    EXPECT_EQ(SummaryLanguage::digestPrompt("en").count("English"), 2);
}

TEST(SummaryLanguage, EnglishIsWeighedByCharactersOnlyAgainstRomanian)
{
    const auto isEnglish = [](const QStringList& texts, const QStringList& codes) {
        return SummaryLanguage::isEnglish(texts, SpokenLanguages(codes));
    };
    // With one language the text isn't weighed at all, so even Romanian text counts as English
    // here.
    EXPECT_TRUE(isEnglish({romanian}, {"en"}));
    EXPECT_FALSE(isEnglish({english}, {"ro"}));
    EXPECT_FALSE(isEnglish({english}, {"en", "de"}));
    EXPECT_TRUE(isEnglish({english, romanian}, {"ro", "en"}));
    // Uncut, the English text wins with 74 characters to 40. Cut to the same length it only ties,
    // and a tie isn't English.
    EXPECT_FALSE(isEnglish({english.left(romanian.size()), romanian}, {"ro", "en"}));
    EXPECT_FALSE(isEnglish({}, {"ro", "en"}));
}

TEST(SummaryLanguage, TheDominantLanguageIsOneOfTheUsersOrEnglish)
{
    const auto dominant = [](const QString& text, const QStringList& codes) {
        return SummaryLanguage::dominant(text, SpokenLanguages(codes)).value_or("none");
    };
    EXPECT_EQ(dominant("Mach das bitte kürzer", {"de"}), "de");
    EXPECT_EQ(dominant("make this shorter", {"de"}), "en");
    // Plain `zh` is enough for Chinese, and the text decides between the two scripts.
    EXPECT_EQ(dominant("请把这段话写得更简短一些，谢谢。", {"zh"}), "zh-Hans");
    EXPECT_EQ(dominant("請把這段話寫得更簡短一些，謝謝。", {"zh"}), "zh-Hant");
    EXPECT_NE(dominant(romanian, {"de"}), "ro");
    EXPECT_EQ(dominant("", {"de"}), "none");
    // "en" is the answer for a user of German alone, but not once Romanian is among the languages.
    EXPECT_EQ(dominant(english, {"ro", "de"}), "none");
}

} // namespace
} // namespace tolvane
