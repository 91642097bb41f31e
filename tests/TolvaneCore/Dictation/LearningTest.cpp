/*
 * Checks how a user's later edits become dictionary entries. Corrections are first extracted by
 * comparing the inserted text with what is observed afterwards, then counted in a memory that
 * changes the personal dictionary step by step and can take its steps back. A spell check planned
 * from the spoken languages and the installed dictionaries decides whether a correction is worth
 * learning. The memory and the dictionary are passed separately but change together, so a test
 * must hand the same pair to learn, undo and forget.
 */
#include "TolvaneCore/Dictation/LearnedCorrections.h"
#include "TolvaneCore/Dictation/LearningSpellCheck.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Sandbox.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

using CorrectionLearner::Correction;

// Flattens the corrections into one string, so that an empty result reads as "" and a failure
// shows the pairs in order.
QString found(const QString& inserted, const QString& observed, bool keepsCedillas = false)
{
    QStringList all;
    for (const Correction& correction : CorrectionLearner::corrections(inserted, observed, keepsCedillas))
        all.append(correction.heard + " → " + correction.written);
    return all.join("; ");
}

TEST(CorrectionLearner, FindsRespellingsAndNothingElse)
{
    // Text typed around the insertion is ignored, and so are changes of punctuation. A lone
    // capital at the start, a different word, a changed number, removed words and edits to most of
    // a sentence yield nothing. A cedilla typed by the user is learned with a comma below: şcoala
    // becomes școala.
    const std::array<QString, 3> cases[] = {
        {"I use the react native framework", "I use the React Native framework", "react native → React Native"},
        {"Ana are mere, zice Ionesku.", "Before. Anna are mere! zice „Ionescu” 🎉 after it",
         "Ana → Anna; Ionesku → Ionescu"},
        {"merg la scoala azi", "merg la şcoala azi", "scoala → școala"},
        {"hello there", "Hello there", ""},
        {"Second one.", "First one.Second one. Third", ""},
        {"Say one.", "Say one.Next", ""},
        {"meet at the place", "meet at the house", ""},
        {"we saw the Big Appletree tour today", "we saw the appletree tour today", ""},
        {"one two aa bb cc dd three four", "one two ab bc cd de three four", ""},
        {"call me at 1234", "call me at 1235", ""},
        {"eu am trei mere", "eu an tre mare", ""},
        {"some words", "", ""},
        {QString("x ").repeated(400) + "colour", QString("x ").repeated(400) + "color", ""},
    };
    for (const auto& [inserted, observed, expected] : cases)
        EXPECT_EQ(found(inserted, observed), expected) << inserted;
    // With cedillas kept, as Turkish needs, ş stays as typed.
    EXPECT_EQ(found("bu bir sey", "bu bir şey", true), "sey → şey");
}

TEST(LearnedCorrections, LearnsInTwoStepsAndUndoesTheLast)
{
    const Correction correction{"Vel mora", "Velmora"};
    LearnedCorrections memory;
    PersonalDictionary dictionary;
    // The first sighting adds the written term, and the second also records what was misheard.
    // Undoing after the first must leave both objects as new.
    memory.learn(correction, dictionary);
    memory.undoLast(dictionary);
    EXPECT_EQ(memory, LearnedCorrections());
    EXPECT_TRUE(dictionary.entries.empty());

    memory.learn(correction, dictionary);
    const PersonalDictionary withTerm = dictionary;
    EXPECT_EQ(dictionary.promptBlock(), "- Velmora");
    memory.learn(correction, dictionary);
    EXPECT_EQ(dictionary.promptBlock(), "- Velmora (nu: Vel mora)");

    memory.save();
    // The heard side of the key is in lower case, so "Vel mora" is counted under "vel mora".
    EXPECT_TRUE(Files::read(LearnedCorrections::fileURL()).contains(R"("counts":{"vel mora→Velmora":2})"));
    memory = LearnedCorrections::load();
    // The undo must survive saving and loading, and it reaches back one step: the first call
    // lowers the count from 2 to 1, the second changes nothing.
    memory.undoLast(dictionary);
    memory.undoLast(dictionary);
    EXPECT_EQ(dictionary, withTerm);
    EXPECT_EQ(memory.count(correction), 1);
}

TEST(LearnedCorrections, ForgettingKeepsATermThatAnotherCorrectionNeeds)
{
    LearnedCorrections memory;
    PersonalDictionary dictionary;
    for (const char* heard : {"velmorra", "Vel mora", "Vel mora"})
        memory.learn({heard, "Velmora"}, dictionary);

    // The predicate sees the heard text in lower case. The misheard form goes, but the term stays
    // because "velmorra" still leads to it; forgetting that as well removes the entry.
    memory.forget([](const Correction& correction) { return correction.heard == "vel mora"; }, dictionary);
    EXPECT_EQ(dictionary.promptBlock(), "- Velmora");
    memory.forget([](const Correction&) { return true; }, dictionary);
    EXPECT_TRUE(dictionary.entries.empty());
    EXPECT_EQ(memory, LearnedCorrections());
}

TEST(LearningSpellCheck, PlansByLanguageProfile)
{
    using enum LearningSpellCheck::Kind;
    // A speaker of English alone is still checked against Romanian too. A regional dictionary such
    // as de_DE can serve "de", but "den" must not pass for German merely because it begins with
    // the same letters.
    const std::tuple<QStringList, QStringList, LearningSpellCheck> cases[] = {
        {{"en"}, {"en", "ro", "de"}, {check, {"ro", "en"}}},
        {{"ro", "en"}, {"en", "ro_RO"}, {learnEverything, {}}},
        {{"ro", "de"}, {"ro", "de_DE", "de_CH", "en"}, {check, {"ro", "de_DE", "en"}}},
        {{"fr", "en"}, {"en", "fr"}, {check, {"fr", "en"}}},
        {{"de"}, {"den", "en"}, {learnNothing, {}}},
    };
    for (const auto& [spoken, available, expected] : cases)
        EXPECT_EQ(LearningSpellCheck::plan(SpokenLanguages(spoken), available), expected) << spoken.join(u' ');
}

TEST(LearningSpellCheck, AsksTheInstalledDictionaries)
{
    SpellChecker checker;
    const auto plan = LearningSpellCheck::plan(SpokenLanguages::home(), checker.availableLanguages());
    // Needs Romanian and English dictionaries on the machine, and stops here without them because
    // the checks below depend on both.
    ASSERT_EQ(plan.languages, QStringList({"ro", "en"}));
    // Each word may be known to a different dictionary; a single unknown word, Velmora, is enough
    // to make a correction worth learning.
    EXPECT_FALSE(plan.worthLearning({"scoala meating", "Școală meeting"}, checker));
    EXPECT_TRUE(plan.worthLearning({"the vel mora", "the Velmora"}, checker));
}

TEST(SpellChecker, ReadsAUsersDictionaryInAnOlderEncoding)
{
    const QString folder = scratchPath("data/hunspell");
    qputenv("XDG_DATA_HOME", Files::parent(folder).toUtf8());
    Files::makeFolder(folder);
    // The bytes \xe4 and \xf6 are ä and ö in ISO 8859-1, as the SET line declares. Since "schön"
    // is only in de_DE, asking for plain "de" must reach that file although de_AT is there too.
    for (const auto& [name, word] : {std::pair("de_AT", "j\xe4nner"), std::pair("de_DE", "sch\xf6n")}) {
        Files::write(Files::join(folder, name) + ".aff", "SET ISO8859-1\n");
        Files::write(Files::join(folder, name) + ".dic", QByteArray("1\n") + word + '\n');
    }
    SpellChecker checker;
    EXPECT_TRUE(checker.knows("schön", "de"));
    EXPECT_TRUE(checker.knows("jänner", "de_AT"));
    // These characters have no form in the dictionary's encoding, so the word must count as
    // unknown.
    EXPECT_FALSE(checker.knows("東京", "de"));
    EXPECT_FALSE(checker.knows("schön", "xx"));
}

} // namespace
} // namespace tolvane
