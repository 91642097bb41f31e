/*
 * Builds the binary tables that `Lexicon` and `Bigrams` load from words and pairs listed in a
 * test. All numbers are little-endian, and the order and width of the fields are the format, so a
 * change here has to match those readers.
 */
#include "support/Typing/TableWriter.h"

#include "TolvaneCore/Text/Hashing.h"
#include "TolvaneCore/Typing/Words/Spelling.h"

#include <cmath>

namespace tolvane {
namespace {

template <class Number>
QByteArray littleEndian(auto value)
{
    QByteArray bytes(sizeof(Number), '\0');
    qToLittleEndian(static_cast<Number>(value), bytes.data());
    return bytes;
}

/// A trie node, as the stretch of the sorted list whose words share its `depth` units.
struct Branch {
    WordList::const_iterator first;
    WordList::const_iterator last;
    qsizetype depth = 0;
};

} // namespace

QByteArray lexiconBytes(const WordList& words)
{
    QByteArray records;
    // The list grows while it is walked, so nodes come out level by level and a node's children
    // lie side by side. For "a", "an" and "b", the root's children are 1 and 2, and node 1 has the
    // single child 3.
    std::vector<Branch> nodes{{words.begin(), words.end()}};
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        // A copy, because `push_back` may move the vector's contents.
        const Branch node = nodes[index];
        const std::size_t firstChild = nodes.size();
        auto word = node.first;
        // A word sorts before its extensions, so the one that ends at this node can only be the
        // first of the stretch. A node where no word ends gets 0.
        const Zipf zipf = word != node.last && word->first.size() == node.depth ? (word++)->second : 0;
        while (word != node.last) {
            const auto start = word;
            while (word != node.last && word->first[node.depth] == start->first[node.depth])
                ++word;
            nodes.push_back({start, word, node.depth + 1});
        }
        // Twelve bytes for each node; the root has no unit of its own and writes 0.
        records += littleEndian<quint16>(index == 0 ? 0 : node.first->first[node.depth - 1].unicode()) +
                   littleEndian<quint16>(nodes.size() - firstChild) + littleEndian<quint32>(firstChild) +
                   littleEndian<quint16>(zipf) + littleEndian<quint16>(0);
    }
    return "TLX1" + littleEndian<quint32>(nodes.size()) + records;
}

QByteArray bigramBytes(const std::vector<WordPair>& pairs)
{
    // Maps keep the keys ascending in the output, and a pair given twice keeps its last score.
    std::map<quint64, float> scores;
    std::map<quint64, QByteArray> followers;
    for (const auto& [first, second, score] : pairs) {
        scores[Spelling::pairKey(first, second)] = score;
        followers[Hashing::fnv(first)] += second.toUtf8() + '\0';
    }

    QByteArray pairKeys;
    QByteArray values;
    for (const auto& [key, score] : scores) {
        pairKeys += littleEndian<quint64>(key);
        // Stored as positive thousandths: -1.5 becomes 1500.
        values += littleEndian<quint16>(std::lround(-1000 * score));
    }
    QByteArray wordKeys;
    QByteArray offsets;
    QByteArray text;
    for (const auto& [key, list] : followers) {
        wordKeys += littleEndian<quint64>(key);
        // Taken before the list is added, so it is where the list starts: after a first list of
        // two bytes, the second starts at 2.
        offsets += littleEndian<quint32>(text.size());
        text += list;
    }
    return "TBG1" + littleEndian<quint32>(scores.size()) + littleEndian<quint32>(followers.size()) +
           littleEndian<quint32>(text.size()) + pairKeys + values + wordKeys + offsets + text;
}

LanguageTables tablesOf(const WordList& words, const std::vector<WordPair>& pairs)
{
    return {Lexicon::fromData(lexiconBytes(words)).value(), Bigrams::fromData(bigramBytes(pairs)).value()};
}

} // namespace tolvane
