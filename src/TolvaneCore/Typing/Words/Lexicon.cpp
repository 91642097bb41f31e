/*
 * Walks a packed trie in place. `children` turns a node's fields into a checked range, `child`
 * searches that range by halves, and `node` repeats this for each unit of a text. `nodesSpelling`
 * follows several branches side by side instead of one.
 */
#include "TolvaneCore/Typing/Words/Lexicon.h"

#include "TolvaneCore/Text/Letters.h"

#include <utility>

namespace tolvane {

std::optional<Lexicon> Lexicon::from(TableBytes data)
{
    constexpr QByteArrayView magic = "TLX1";
    if (data.view().size() < headerSize || !data.view().startsWith(magic))
        return std::nullopt;
    const qint64 count = data.at<std::uint32_t>(magic.size());
    // Lookups start at the root without asking whether it exists, so an empty table is refused.
    // Two nodes need 8 + 24 = 32 bytes.
    if (count == 0 || data.view().size() != headerSize + nodeSize * count)
        return std::nullopt;
    return Lexicon(std::move(data), count);
}

Lexicon::Nodes Lexicon::children(Node node) const
{
    const qint64 first = field<std::uint32_t>(node, firstChildOffset);
    const qint64 last = first + field<std::uint16_t>(node, childCountOffset);
    // Added up in 64 bits, the end cannot wrap, and as `first` is never beyond it, one check
    // covers both.
    if (last > m_count || !std::in_range<Node>(last))
        return {};
    return {static_cast<Node>(first), static_cast<Node>(last)};
}

std::optional<Lexicon::Node> Lexicon::child(Node parent, char16_t unit) const
{
    Nodes range = children(parent);
    while (range.first != range.last) {
        const Node middle = range.first + (range.last - range.first) / 2;
        const char16_t found = scalar(middle);
        if (found == unit)
            return middle;
        if (found > unit)
            range.last = middle;
        else
            range.first = middle + 1;
    }
    return std::nullopt;
}

std::optional<Lexicon::Node> Lexicon::node(QStringView text) const
{
    std::optional<Node> reached = root;
    for (auto unit = text.begin(); reached && unit != text.end(); ++unit)
        reached = child(*reached, unit->unicode());
    return reached;
}

std::optional<Zipf> Lexicon::zipf(QStringView word) const
{
    const auto reached = node(word);
    // A node may be a mere beginning of longer words, which its frequency of 0 tells.
    if (!reached || zipf(*reached) == 0)
        return std::nullopt;
    return zipf(*reached);
}

std::vector<Lexicon::Node> Lexicon::nodesSpelling(QStringView text) const
{
    BoundedWalk walk(*this);
    std::vector<Node> reached{root};
    for (const QChar unit : text) {
        // The exchange empties `reached` for the next level while the loop runs over the previous
        // one.
        for (const Node parent : std::exchange(reached, {})) {
            for (const Node next : walk.children(parent)) {
                // Only the trie's unit is folded: a typed `s` also finds `ș`, but a typed `ș`
                // finds only itself.
                if (scalar(next) == unit.unicode() || Letters::fold(scalar(next)) == unit.unicode())
                    reached.push_back(next);
            }
        }
    }
    return reached;
}

} // namespace tolvane
