/*
 * Builds an English corpus from a system word list and a folder of fortune texts. Every tenth text
 * is held back, and the others are counted into word and word-pair frequencies. The tables are
 * made from those counts, so the held-out texts can test them without having shaped them. The work
 * is done once, at the first call of `english`, and shared from then on.
 */
#include "bench/Typing/Corpus.h"

#include "TolvaneCore/Text/Pattern.h"
#include "TolvanePlatform/Base/Files.h"
#include "support/Typing/TableWriter.h"

#include <cmath>

namespace tolvane {
namespace {

constexpr auto wordListFile = "/usr/share/dict/american-english";
constexpr auto fortuneFolder = "/usr/share/games/fortunes";

QStringList wordsOf(const QString& text)
{
    // Letters with at most one apostrophe part: "Don't" gives "don't", while "rock'n'roll" gives
    // "rock'n" and "roll".
    static const Pattern word(R"(\p{L}+(?:'\p{L}+)?)");
    QStringList words;
    for (const auto& match : word.matches(text.toLower()))
        words.append(match.captured());
    return words;
}

std::vector<QStringList> fortunes()
{
    std::vector<QStringList> texts;
    for (const QString& name : Files::list(fortuneFolder)) {
        if (!name.endsWith(".u8"))
            continue;
        // A line with a lone percent sign parts two texts. A separator at the end of a file leaves
        // an empty text, which `add` takes without effect.
        for (const QString& text : QString::fromUtf8(Files::read(Files::join(fortuneFolder, name))).split("\n%\n"))
            texts.push_back(wordsOf(text));
    }
    return texts;
}

class Counts {
public:
    // Pairs are counted within one text, so the last word of a text is not joined to the first of
    // the next.
    void add(const QStringList& text)
    {
        m_total += static_cast<double>(text.size());
        for (qsizetype index = 0; index < text.size(); ++index) {
            ++m_words[text[index]];
            if (index > 0)
                ++m_pairs[{text[index - 1], text[index]}];
        }
    }

    WordList wordList() const
    {
        // The scale is a hundred times the base-10 logarithm of a word's occurrences per billion
        // words. One in a thousand gives 100 * (9 - 3) = 600, and 200 stands for one in ten
        // million.
        constexpr Zipf unseen = 200;
        WordList list;
        // The list passes through `wordsOf` too, so that its keys have the same form as the
        // counted words. Words that occur just in the fortunes get no entry.
        for (const QString& word : wordsOf(QString::fromUtf8(Files::read(wordListFile)))) {
            const auto seen = m_words.find(word);
            list[word] = seen == m_words.end() ? unseen : std::lround(100 * (9 + std::log10(seen->second / m_total)));
        }
        return list;
    }

    std::vector<WordPair> repeatedPairs() const
    {
        std::vector<WordPair> pairs;
        for (const auto& [pair, count] : m_pairs) {
            // The value is the logarithm of how often the second word follows the first: 10 pairs
            // among 100 uses of the first word give -1. `at` finds the first word, because `add`
            // counts a word before any pair it begins.
            if (count > 1)
                pairs.push_back({pair.first, pair.second, std::log10(count / m_words.at(pair.first))});
        }
        return pairs;
    }

private:
    double m_total = 0;
    std::map<QString, float> m_words;
    std::map<std::pair<QString, QString>, float> m_pairs;
};

Corpus buildEnglish()
{
    constexpr int heldOutOneIn = 10;
    Counts counts;
    std::vector<QStringList> heldOut;
    int number = 0;
    for (const QStringList& text : fortunes()) {
        if (++number % heldOutOneIn == 0)
            heldOut.push_back(text);
        else
            counts.add(text);
    }
    return {tablesOf(counts.wordList(), counts.repeatedPairs()), heldOut};
}

} // namespace

const Corpus& Corpus::english()
{
    static const Corpus corpus = buildEnglish();
    return corpus;
}

} // namespace tolvane
