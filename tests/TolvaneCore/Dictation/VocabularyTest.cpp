/*
 * Checks how dictated text is rewritten from the user's vocabulary and how that vocabulary
 * survives on disk. Dictionary variants are replaced by their terms in one call. Snippets take
 * two: protect() puts numbered tokens in place of spoken triggers and returns the expansions, and
 * restore() later swaps the tokens for them. The file tests cover loading, saving and setting
 * aside what cannot be read, for the learned corrections as well.
 */
#include "TolvaneCore/Dictation/LearnedCorrections.h"
#include "TolvaneCore/Dictation/PersonalDictionary.h"
#include "TolvaneCore/Dictation/Snippets.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

TEST(PersonalDictionary, OffersItsTermsToTheServices)
{
    // Terms are trimmed, and repeats that differ only in case are dropped, as are blank ones.
    // Length is counted in visible characters: 51 letters are too many, while 50 family emoji pass
    // although each takes 8 UTF-16 units.
    const PersonalDictionary dictionary{{{{}, " Velmora ", {"vel mora", "velmorra"}},
                                         {{}, "velmora", {}},
                                         {{}, " ", {"half done"}},
                                         {{}, QString(51, u'x'), {}},
                                         {{}, QString("👩‍👩‍👧").repeated(50), {}},
                                         {{}, "Țiriac", {}}}};
    EXPECT_EQ(dictionary.keyterms(2), QStringList({"Velmora", dictionary.entries[4].term}));
    EXPECT_EQ(dictionary.keyterms(100).size(), 3);
    // Unlike keyterms(), the prompt block keeps the stored spacing, the repeat and the overlong
    // term, and skips just the blank one.
    EXPECT_TRUE(dictionary.promptBlock().startsWith("-  Velmora  (nu: vel mora, velmorra)\n- velmora\n- xxx"));
}

TEST(PersonalDictionary, ReplacesVariantsThatStandAsWords)
{
    // The empty variant and the empty term must change nothing, so "daily" stays in the text. The
    // term "$2\" must come out literally and not be read as a reference to a matched group.
    const PersonalDictionary dictionary{{{{}, "Velmora", {"", "vel mora", "velmorra"}},
                                         {{}, "", {"daily"}},
                                         {{}, "$2\\", {"two dollars"}},
                                         {{}, "Țiriac", {"țîriac"}},
                                         {{}, "C++", {"c plus plus"}},
                                         {{}, "C++20", {"c++ twenty"}},
                                         {{}, "unu", {"1"}},
                                         {{}, "→", {"->"}},
                                         {{}, "İzmir", {"izmır"}},
                                         {{}, "Kadıköy", {"İskele kadikoy"}}}};
    // A letter or digit beside a variant blocks it, even a letter outside the basic plane, while
    // an underscore or emoji does not. Entries build on each other: "c plus plus twenty" becomes
    // "C++ twenty" and then "C++20". The 1 inside ⟦1⟧ is left alone, because such tokens stand for
    // snippets.
    const std::pair<QString, QString> cases[] = {
        {"I use Vel Mora daily", "I use Velmora daily"},
        {"novel moral, velmorra2, ăvelmorra, 𝒶velmorra", "novel moral, velmorra2, ăvelmorra, 𝒶velmorra"},
        {"velmorra,🎉VELMORRA_", "Velmora,🎉Velmora_"},
        {"İİ straße ﬁ ẞ ȚÎRIAC two dollars", "İİ straße ﬁ ẞ Țiriac $2\\"},
        {"c plus plus twenty", "C++20"},
        {"⟦1⟧ -> 1", "⟦1⟧ → unu"},
        {"İzmır izmır, iskele kadikoy İSKELE KADIKOY", "İzmir İzmir, Kadıköy Kadıköy"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(dictionary.applyVariants(input), expected);
}

TEST(PersonalDictionary, ReadsEntriesThatHaveOnlyATerm)
{
    // An unusable id or variants value must not cost the entry. Both entries get fresh, different
    // ids, and the round trip below shows that save() keeps them.
    Files::write(PersonalDictionary::fileURL(), R"([{"term": "A", "id": "?", "variants": 3}, {"term": "B"}])");
    const PersonalDictionary loaded = PersonalDictionary::load();
    ASSERT_EQ(loaded.entries.size(), 2U);
    EXPECT_NE(loaded.entries[0].id, loaded.entries[1].id);
    loaded.save();
    EXPECT_EQ(PersonalDictionary::load(), loaded);
}

TEST(VocabularyFiles, AreKeptAsideWhenUnreadable)
{
    // Valid JSON that lacks what each of the three loaders needs, so the same bytes serve for all
    // of them.
    const QByteArray damaged = R"([{"trigger": "no expansion, no term, no counts"}])";
    const QStringList paths{PersonalDictionary::fileURL(), SnippetEngine::fileURL(), LearnedCorrections::fileURL()};
    for (const QString& path : paths)
        Files::write(path, damaged);

    EXPECT_TRUE(PersonalDictionary::load().entries.empty());
    EXPECT_TRUE(SnippetEngine::load().empty());
    EXPECT_EQ(LearnedCorrections::load(), LearnedCorrections());
    const std::vector snippets{Snippet{QUuid::createUuid(), "adresa mea", "Str. Lungă 1"}};
    // Saving after a failed load must not destroy the user's data: the old bytes have to be found
    // beside the new file, under the added suffix.
    PersonalDictionary().save();
    SnippetEngine::save(snippets);
    LearnedCorrections().save();

    for (const QString& path : paths)
        EXPECT_EQ(Files::read(path + ".unreadable"), damaged);
    EXPECT_EQ(SnippetEngine::load(), snippets);
}

TEST(Snippets, TriggersMatchAsTheyAreSpoken)
{
    const SnippetEngine engine({{{}, "semnătura", "short"},
                                {{}, "semnătura mea", "long"},
                                {{}, "şcoală", "school"},
                                {{}, "my e-mail", "mail"},
                                {{}, " ?! ", "never"},
                                {{}, "1", "one"},
                                {{}, "İmza ışık", "imza"},
                                {{}, "住所", "東京都"}});
    // The longest trigger that ends on a word border wins, so "semnătura meax" falls back to the
    // short one. Case, diacritics, and the spaces or punctuation between words do not matter, but
    // a trigger made only of punctuation never matches.
    const std::pair<QString, QString> cases[] = {
        {"SEMNATURĂ,  mea și semnătura", "long și short"},
        {"semnăturamea, semnătura meax", "semnăturamea, short meax"},
        {"școala 🎉 scoala", "school 🎉 school"},
        {"My e-mail or my e mail ?!", "mail or mail ?!"},
        {"scoala 1 11", "school one 11"},
        {"İmza ışık, imza işık. IMZA IŞIK", "imza, imza. imza"},
        {"住所 私の住所", "東京都 私の住所"},
    };
    for (const auto& [spoken, expected] : cases) {
        const auto protectedText = engine.protect(spoken);
        EXPECT_EQ(SnippetEngine::restore(protectedText.text, protectedText.expansions), expected);
    }
    // The word is replaced first and takes ⟦1⟧, then each "1" gets a token of its own. The digit
    // inside a token already placed must not match the trigger "1".
    EXPECT_EQ(engine.protect("1 scoala 1").text, "⟦2⟧ ⟦1⟧ ⟦3⟧");
}

TEST(Snippets, RestoringNeedsEveryTokenAndExpandsOnlyOnce)
{
    // The first expansion contains text that looks like the second token. It must stay as it is,
    // which rules out replacing token after token over the whole text.
    const SnippetEngine::Expansions expansions{{"⟦1⟧", "see ⟦2⟧"}, {"⟦2⟧", "b"}};
    EXPECT_EQ(SnippetEngine::restore("⟦2⟧ ⟦1⟧ ⟦2⟧", expansions), "b see ⟦2⟧ b");
    // A token altered by a single space counts as missing, and then there is no result rather than
    // a partial one.
    EXPECT_EQ(SnippetEngine::restore("⟦1⟧ ⟦ 2⟧", expansions), std::nullopt);
}

} // namespace
} // namespace tolvane
