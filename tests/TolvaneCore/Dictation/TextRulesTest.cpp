/*
 * Checks the two sets of text rules by tables of input and expected output. The local rules turn a
 * raw transcript into sentences without a model; the post-processor repairs typography in text
 * that a model wrote. In both, the spoken languages and the style switch single rules on or off.
 */
#include "TolvaneCore/Dictation/LocalRules.h"
#include "TolvaneCore/Dictation/PostProcessor.h"
#include "support/Base/Testing.h"

namespace tolvane {
namespace {

using enum DictationStyle;

// The defaults stand for the usual Romanian and English profile, so a row names languages or a
// style when the rule depends on them.
struct Case {
    QString input;
    QString expected;
    QStringList languages = {"ro", "en"};
    DictationStyle style = standard;
};

TEST(LocalRules, CleansATranscript)
{
    const Case cases[] = {
        {"hello new paragraph world question mark", "Hello\n\nWorld?"},
        {"vii SEMNUL INTREBARII lista două puncte, rând nou. ăă, țuică semnul exclamării", "Vii? Lista:\nȚuică!"},
        {"um, uh ăăă , hmm.", ""},
        {"the umbrella is, um, 5 mm wide", "The umbrella is, 5 mm wide."},
        {"um dois", "Um dois.", {"pt"}},
        {"3 apples. \"quoted\" here. next", "3 apples. \"quoted\" here. Next."},
        {"see example.com or main.cpp. then go", "See example.com or main.cpp. Then go."},
        {"git  status", "git status", {"en"}, code},
        {"on my way", "On my way", {"en"}, messaging},
        {"send it to ⟦1⟧", "Send it to ⟦1⟧"},
        {"東京に行く", "東京に行く。", {"ja"}},
        {"東京に行く？", "東京に行く？", {"ja"}},
        {"👩‍👩‍👧 acasă. e\u0301cole 🎉", "👩‍👩‍👧 acasă. E\u0301cole 🎉."},
        {"istanbul", "İstanbul.", {"tr"}},
        {"istanbul", "Istanbul.", {"en", "tr"}},
        {"iyi günler", "İyi günler.", {"en", "tr"}},
    };
    for (const Case& one : cases)
        EXPECT_EQ(LocalRules::apply(one.input, one.style, SpokenLanguages(one.languages)), one.expected) << one.input;
}

TEST(PostProcessor, MendsAModelsHabits)
{
    // Quotes go when one pair encloses everything, and just the outer pair. A dash becomes a
    // hyphen between numbers or at a line start, otherwise a comma, but Russian keeps it. French
    // keeps its space before an exclamation mark. Messaging drops a single final full stop, not an
    // ellipsis.
    const Case cases[] = {
        {" \"Aşa e, T\u0327ara\"\n", "Așa e, Țara"},
        {"Aşk", "Aşk", {"tr"}},
        {"„Bună”", "Bună"},
        {"«'once'»", "'once'"},
        {"\"a\" și \"b\"", "\"a\" și \"b\""},
        {"\"", "\""},
        {"pagina 10 — 20", "pagina 10-20"},
        {"— unu\n– doi", "- unu\n- doi"},
        {"da ― nu, — poate —. ok —", "da, nu, poate. ok"},
        {"да — нет", "да — нет", {"ru"}},
        {"a \u00a0\tb \n  \n \n\n   c !", "a b\n\nc!"},
        {"Bonjour ! Oui , non", "Bonjour ! Oui, non", {"fr"}},
        {"See you.", "See you", {"en"}, messaging},
        {"Wait...", "Wait...", {"en"}, messaging},
        {"Vel Mora 🎉 .", "Velmora 🎉."},
        {"了解。", "了解。", {"ja"}, messaging},
        {"“東京に行く”", "東京に行く", {"ja"}},
        {"Şeker — bal.", "Şeker, bal", {"tr"}, messaging},
    };
    const PersonalDictionary dictionary{{{{}, "Velmora", {"vel mora"}}}};
    for (const Case& one : cases) {
        EXPECT_EQ(PostProcessor::apply(one.input, one.style, dictionary, SpokenLanguages(one.languages)), one.expected)
            << one.input;
    }
}

TEST(PostProcessor, CanKeepIndentation)
{
    const auto process = [](const QString& text) {
        return PostProcessor::apply(text, standard, {}, {}, PostProcessor::Indentation::keep);
    };
    // Spaces within a line still shrink and leading blank lines go, but the tabs before ".call()"
    // must not be taken for stray space before a full stop.
    EXPECT_EQ(process("\n    if  (a) ;  \n\t\t.call()\n  — item\n"), "    if (a);\n\t\t.call()\n  - item");
    EXPECT_EQ(process("  \n  "), "");
}

} // namespace
} // namespace tolvane
