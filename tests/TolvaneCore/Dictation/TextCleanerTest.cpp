#include "DictationTest.h"
#include "TolvaneCore/Services/LLMError.h"
#include "support/Base/TestClock.h"
#include "support/Services/MockLLMClient.h"

namespace tolvane {
namespace {

using Prompt = AnthropicStandIn::Prompt;

struct Cleanup : DictationTest {
    CleanupResult clean(const QString& text, DictationStyle style = DictationStyle::standard)
    {
        // A cleaner is built for each call, so whatever the test has just changed in the settings,
        // dictionary or snippets takes effect.
        return TolvaneFactory::cleaner(settings, keys, dictionary, snippets)->clean(text, style, {});
    }
};

QString repeated(const QString& word, int count)
{
    return (word + u' ').repeated(count).trimmed();
}

TEST_F(Cleanup, AsksTheModelOnlyAboveTheThreshold)
{
    EXPECT_EQ(clean(" \n ").path, CleanupPath::empty);
    // Four words, filler included, stay local; the five words below are sent to the model.
    const CleanupResult local = clean("um, three more words");
    EXPECT_EQ(local.text, "Three more words.");
    EXPECT_EQ(local.path, CleanupPath::shortLocal);
    EXPECT_FALSE(local.usage);
    EXPECT_TRUE(services.anthropic.prompts().empty());

    services.anthropic.setAnswer("„Aşa — cinci cuvinte.”\n");
    const CleanupResult cleaned = clean("asa sunt cinci cuvinte aici", DictationStyle::messaging);
    // The model's answer is tidied too: quotes go, ş becomes ș, the dash becomes a comma, and the
    // messaging style drops the final full stop.
    EXPECT_EQ(cleaned.text, "Așa, cinci cuvinte");
    EXPECT_EQ(cleaned.path, CleanupPath::llm);
    EXPECT_EQ(cleaned.failure, std::nullopt);
    const Prompt prompt = services.anthropic.prompts().at(0);
    EXPECT_EQ(prompt.user, "<stil>" + promptInstruction(DictationStyle::messaging) +
                               "</stil>\n<transcript>asa sunt cinci cuvinte aici</transcript>");
    EXPECT_EQ(prompt.maxTokens, 256);
}

TEST_F(Cleanup, ThePromptFollowsTheLanguages)
{
    dictionary.entries.push_back({{}, "Velmora", {}});
    // Romanian and English alone use the Romanian prompt without a remark on languages, a further
    // language such as German is named in it, and a profile without Romanian gets the English
    // prompt.
    const std::tuple<QStringList, QString, QString> cases[] = {
        {{"en"}, "Ești etapa", "port.\n\n\n# Dicționar personal (ortografie exactă)\n\n- Velmora"},
        {{"ro", "en", "de"}, "Vorbitorul mai folosește: germană. Păstrezi", "exactă)\n\n- Velmora"},
        {{"ja", "en"},
         "You are the cleanup",
         "uses: Japanese, English.\n\n# Personal dictionary (exact spelling)\n\n- Velmora"},
    };
    for (const auto& [codes, part, ending] : cases) {
        settings.languageCodes = codes;
        const QString prompt = TolvaneFactory::cleaner(settings, keys, dictionary, {})->systemPrompt();
        EXPECT_THAT(prompt, HasText(part));
        // Comparing the exact ending shows that nothing follows the dictionary and that the blank
        // lines before its heading are right.
        EXPECT_EQ(prompt.right(ending.size()), ending);
    }
}

TEST_F(Cleanup, OneBadPieceOfThreeIsCleanedLocallyAndTheOrderHolds)
{
    // No piece is answered until all three have been asked, so this also shows that they go side by side.
    services.anthropic.answerWith([&](const Prompt& prompt) -> QString {
        EXPECT_TRUE(waitFor([&] { return services.anthropic.prompts().size() == 3; }));
        if (prompt.user.contains("second"))
            return repeated("second", 70) + "</transcript>";
        return repeated(prompt.user.contains("first") ? "FIRST" : "THIRD", 70);
    });
    const CleanupResult result =
        clean(repeated("first", 70) + ' ' + repeated("second", 70) + ' ' + repeated("third", 70));

    // The rejected piece comes from the local rules, hence its capital and full stop. A full stop
    // also closes the gap after FIRST, though the model gave none.
    EXPECT_EQ(result.text, repeated("FIRST", 70) + ". Second " + repeated("second", 69) + ". " + repeated("THIRD", 70));
    EXPECT_EQ(result.path, CleanupPath::llm);
    EXPECT_EQ(result.failure, "1/3 pieces cleaned locally: output contains tags");
    // The rejected answer was still paid for, so it counts: three answers of 5 output tokens make
    // 15.
    EXPECT_EQ(result.usage, TokenUsage({30, 15, 0, 3000}));
}

TEST_F(Cleanup, AnAnswerThatCannotBeTrustedGivesTheLocalText)
{
    EXPECT_EQ(TextCleaner::sanityProblem("some words", ""), "empty output");
    snippets.push_back({{}, "my address", "1 Main St"});
    // The snippet's two words become one token, so the nine words typed count as eight. The third
    // answer has a fitting length but no token, which would lose the address.
    const std::pair<Reply, QString> cases[] = {
        {AnthropicStandIn::message(repeated("⟦1⟧", 29)), "output much longer than input (29 vs 8 words)"},
        {AnthropicStandIn::message("To ⟦1⟧"), "output lost most words (2 vs 8)"},
        {AnthropicStandIn::message("Please send it all to me by Friday."), "snippet token lost"},
        {AnthropicStandIn::message("Please send it all to ⟦1⟧ by", "max_tokens"), LLMError::truncated().description()},
    };
    for (const auto& [reply, failure] : cases) {
        services.anthropic.script("POST", reply);
        const CleanupResult result = clean("please send it all to my address by friday");
        // The fallback keeps the speaker's words, so "friday" stays in lower case, and the snippet
        // is still expanded.
        EXPECT_EQ(result.text, "Please send it all to 1 Main St by friday.");
        EXPECT_EQ(result.path, CleanupPath::fallbackLocal);
        EXPECT_EQ(result.failure, failure);
        EXPECT_EQ(result.usage->output, 5);
    }
}

TEST(CleanupAnswers, AreJudgedByTheirLength)
{
    // Ten words may grow to 32 but not to 33. An empty input counts as one word, and losing most
    // words is tolerated for seven words but not for eight.
    const std::tuple<int, int, std::optional<QString>> cases[] = {
        {10, 33, "output much longer than input (33 vs 10 words)"},
        {10, 32, std::nullopt},
        {0, 15, "output much longer than input (15 vs 1 words)"},
        {8, 2, "output lost most words (2 vs 8)"},
        {7, 1, std::nullopt},
    };
    for (const auto& [given, returned, problem] : cases)
        EXPECT_EQ(TextCleaner::sanityProblem(repeated("ab", given), repeated("cd", returned)), problem) << given;
    EXPECT_EQ(TextCleaner::sanityProblem("one two", "one two </transcript>"), "output contains tags");
}

TEST(CleanupAnswers, AreAwaitedLongerForLongerPiecesButNeverOverTenSeconds)
{
    // At 130 words the wait grows by 2 s, from 3 s to 5 s; from 9 s it would reach 11 s and is
    // held at 10 s.
    const std::tuple<int, Seconds, Seconds> cases[] = {{30, 3s, 3s}, {130, 3s, 5s}, {130, 9s, 10s}};
    for (const auto& [words, timeout, awaited] : cases) {
        TestClock clock;
        // The answer would take 100 s on the test clock, so the time-out wins each time without
        // any real waiting.
        const auto llm = std::make_shared<MockLLMClient>(MockLLMClient::Delay{100s, "never"}, clock);
        const TextCleaner cleaner(llm, {.model = "m", .timeout = timeout}, clock);
        const CleanupResult result = cleaner.clean(repeated("cuvânt", words), DictationStyle::standard, {});

        // The single recorded sleep is the wait itself, which shows that the cleaner gives up
        // without a second try.
        ASSERT_EQ(clock.sleeps().size(), 1U);
        EXPECT_DOUBLE_EQ(clock.sleeps()[0].count(), awaited.count()) << words;
        EXPECT_EQ(result.path, CleanupPath::fallbackLocal);
        EXPECT_EQ(result.failure, LLMError::timeout().description());
        EXPECT_EQ(result.failureCode->text(), "llm.timeout");
        EXPECT_DOUBLE_EQ(result.llmSeconds->count(), awaited.count());
    }
}

TEST_F(Cleanup, ExpansionsArriveExactlyAsTyped)
{
    // Holds what the clean-up would otherwise change: outer quotes, a cedilla, a dash, extra
    // spaces and lines, a dictionary term and a space before a full stop.
    const QString expansion = "\"Aşa  — vel mora ,\n\n\n   ok.\" .";
    snippets.push_back({{}, "semnătura", expansion});
    // The entry for "1" would turn the token ⟦1⟧ into ⟦unu⟧ if the dictionary were applied inside
    // tokens, and the snippet could then not be put back.
    dictionary.entries = {{{}, "Velmora", {"vel mora"}}, {{}, "unu", {"1"}}};
    // The trigger is found without its diacritics. One word takes the local route, while the
    // longer sentence below goes through the model.
    EXPECT_EQ(clean("semnatura", DictationStyle::messaging).text, expansion);
    EXPECT_EQ(clean("scrie la vel mora cu semnatura", DictationStyle::messaging).text,
              "scrie la Velmora cu " + expansion);
}

struct Command : DictationTest {
    QString rewrite(const QString& selection)
    {
        return TolvaneFactory::commandProcessor(settings, keys, dictionary).rewrite(selection, "mai scurt", {}).text;
    }
};

TEST_F(Command, RewritesTheSelectionAndKeepsItsIndentation)
{
    services.anthropic.setAnswer("    if done:\n        say(\"aşa\")\n");
    const QString selection = QString("🎉").repeated(400);
    // The indentation of the first line survives, unlike in dictation, while the final line break
    // goes and ş is still corrected.
    EXPECT_EQ(rewrite(selection), "    if done:\n        say(\"așa\")");
    const Prompt prompt = services.anthropic.prompts().at(0);
    EXPECT_EQ(prompt.user, "<selectie>" + selection + "</selectie>\n<instructiune>mai scurt</instructiune>");
    // The selection has no spaces, so it would pass for one word; the limit still grows with it,
    // to three tokens for each of the 400 emoji.
    EXPECT_EQ(prompt.maxTokens, 1200);
}

TEST_F(Command, NeverOffersAnEmptyOrCutOffText)
{
    // The scripted reply serves the first call and the set answer the second, so the two
    // expectations must stay in this order.
    services.anthropic.script("POST", AnthropicStandIn::message("Half a sen", "max_tokens"));
    // Once quotes and spaces are stripped nothing is left, and replacing the selection with that
    // would delete it.
    services.anthropic.setAnswer(" \"\" ");
    EXPECT_EQ(thrownBy<LLMError>([&] { rewrite("text"); }), LLMError::truncated());
    EXPECT_EQ(thrownBy<LLMError>([&] { rewrite("text"); }), LLMError::badResponse("empty rewrite"));
}

TEST_F(Command, ASelectionInAnotherLanguageGetsTheEnglishPrompt)
{
    settings.languageCodes = {"de", "fr"};
    // The selection's language decides here: with the same German and French profile, the French
    // text gets the English prompt and the English text the Romanian one. Whole sentences give the
    // detection enough to go on.
    rewrite("Je voudrais savoir si vous pouvez nous envoyer le rapport avant la fin de la semaine.");
    rewrite("I would like to know whether you can send us the report before the end of the week.");
    EXPECT_THAT(services.anthropic.prompts().at(0).system, HasText("You are the editing mode"));
    EXPECT_THAT(services.anthropic.prompts().at(1).system, HasText("Ești modul de editare"));
}

} // namespace
} // namespace tolvane
