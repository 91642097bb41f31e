/*
 * Holds the words twice: `m_words` answers whether a word is there, and `m_byLength` groups the
 * words with their folded spelling by length, so that `near` compares only those that can match.
 * Both constructors and `formUnion` add words through `insert`, which with `remove` keeps the two
 * in step.
 */
#include "TolvaneCore/Typing/Learning/PersonalWords.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Typing/Words/Spelling.h"

#include <algorithm>
#include <optional>

namespace tolvane {
namespace {

// Shorter words go into `m_words` but not into `m_byLength`, so `near` never offers them.
constexpr qsizetype shortestIndexed = 3;

QStringList split(const QString& text)
{
    QStringList words = Spelling::runs(Spelling::lookupForm(text), Text::isLetter);
    words.removeIf([](const QString& word) { return Text::count(word) < 2; });
    return words;
}

/// 0 for equal texts, 1 for one unit changed, added or swapped with its neighbour, and nothing for more.
std::optional<int> slips(QStringView shorter, QStringView longer)
{
    if (shorter.size() > longer.size())
        std::swap(shorter, longer);
    // Past the common start the first difference is at index 0, so a single slip must show right
    // there.
    const qsizetype common = std::ranges::mismatch(shorter, longer).in1 - shorter.begin();
    shorter = shorter.sliced(common);
    longer = longer.sliced(common);
    if (longer.isEmpty())
        return 0;
    // The longer text must equal the shorter once its extra unit is dropped: for `cat` and `cart`,
    // `t` is left against `rt`. Lengths two or more apart fail the same comparison.
    if (shorter.size() != longer.size())
        return shorter == longer.sliced(1) ? std::optional(1) : std::nullopt;
    if (shorter.sliced(1) == longer.sliced(1))
        return 1;
    // At least two units are left here, because single ones have passed the test above. `form` and
    // `from` leave `orm` and `rom`, which count as swapped.
    const bool swapped = shorter[0] == longer[1] && shorter[1] == longer[0] && shorter.sliced(2) == longer.sliced(2);
    return swapped ? std::optional(1) : std::nullopt;
}

} // namespace

PersonalWords::PersonalWords(const QStringList& texts)
{
    for (const QString& text : texts)
        insert(text);
}

PersonalWords::PersonalWords(std::span<const Expansion> lexicon, const std::function<bool(const QString&)>& shipped)
{
    for (const auto& [input, text] : lexicon) {
        const QStringList words = split(text);
        // `brb` for `be right back` is skipped, while `new york` for `New York` gives both of its
        // words.
        if (words.size() != 1 && !Text::equalIgnoringCase(input, text))
            continue;
        for (const QString& word : words) {
            if (!shipped(word))
                insert(word);
        }
    }
}

std::map<QString, QString> PersonalWords::replacements(std::span<const Expansion> lexicon)
{
    std::map<QString, QString> table;
    for (const auto& [input, text] : lexicon) {
        if (!Text::equalIgnoringCase(input, text))
            table.emplace(Text::composed(input.toLower()), text);
    }
    return table;
}

QStringList PersonalWords::insert(const QString& text)
{
    QStringList added;
    for (const QString& word : split(text)) {
        // This also catches a word that occurs twice in `text`, which is then returned once.
        if (m_words.contains(word))
            continue;
        m_words.insert(word);
        added.append(word);
        if (word.size() >= shortestIndexed)
            m_byLength[word.size()].append({word, Letters::fold(word)});
    }
    return added;
}

void PersonalWords::formUnion(const PersonalWords& other)
{
    // A set's order changes from run to run, and the order of insertion breaks ties between suggestions.
    QStringList words = other.m_words.values();
    words.sort();
    for (const QString& word : std::as_const(words))
        insert(word);
}

void PersonalWords::remove(const QStringList& words)
{
    for (const QString& listed : words) {
        const QString word = Text::composed(listed);
        if (!m_words.remove(word))
            continue;
        // A word too short for the index has no list, so `[]` creates an empty one, which is
        // removed again below.
        QList<Entry>& entries = m_byLength[word.size()];
        entries.removeIf([&](const Entry& entry) { return entry.word == word; });
        if (entries.isEmpty())
            m_byLength.remove(word.size());
    }
}

bool PersonalWords::contains(const QString& word) const
{
    return m_words.contains(Text::composed(word));
}

std::vector<PersonalWords::Near> PersonalWords::near(const QString& typed) const
{
    std::vector<Near> found;
    if (typed.size() < shortestIndexed)
        return found;
    const QString folded = Letters::fold(typed);
    // One slip changes the length by one at most, so three lengths are enough, and going upwards
    // puts the shorter words first.
    for (qsizetype length = typed.size() - 1; length <= typed.size() + 1; ++length) {
        const QList<Entry> entries = m_byLength.value(length);
        for (const Entry& entry : entries) {
            // Slips are counted on the folded spellings, so `fata` finds `fată` with 0 edits.
            // Comparing the real spellings then leaves out only the typed word itself.
            if (const auto edits = slips(folded, entry.folded); edits && !Text::equal(entry.word, typed))
                found.push_back({entry.word, *edits});
        }
    }
    return found;
}

} // namespace tolvane
