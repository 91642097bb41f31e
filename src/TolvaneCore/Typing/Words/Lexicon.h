#pragma once

#include "TolvaneCore/Typing/Words/TableBytes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvane {

/// A word's frequency: the base-10 logarithm of its uses per thousand million words, in hundredths. 0 is no word.
using Zipf = std::uint16_t;

/// The words of one language with their frequencies: a trie of UTF-16 units that is read in place.
/// Immutable, and copies share the table. Only the header is checked on loading; a damaged trie gives wrong
/// answers, but is never read out of bounds.
///
/// The file is "TLX1", a 32-bit node count, and 12 bytes for each node, all little-endian: its unit (16 bits), its
/// number of children (16), its first child (32), its `Zipf` (16) and 16 spare bits. Siblings are consecutive and
/// sorted by unit.
class Lexicon {
public:
    using Node = std::int32_t;

    /// Consecutive nodes, from `first` up to but not including `last`.
    struct Nodes {
        struct Iterator {
            Node node;

            Node operator*() const { return node; }
            void operator++() { ++node; }
            bool operator==(const Iterator&) const = default;
        };

        Node first = 0;
        Node last = 0;

        [[nodiscard]] Iterator begin() const { return {first}; }
        [[nodiscard]] Iterator end() const { return {last}; }
        [[nodiscard]] qint64 size() const { return last - first; }
    };

    static constexpr Node root = 0;

    [[nodiscard]] static std::optional<Lexicon> fromData(QByteArray data) { return from(TableBytes(std::move(data))); }
    [[nodiscard]] static std::optional<Lexicon> fromFile(const QString& path) { return from(TableBytes::mapped(path)); }

    /// The number of nodes.
    [[nodiscard]] qint64 count() const { return m_count; }

    /// The unit on the edge that leads to `node`.
    [[nodiscard]] char16_t scalar(Node node) const { return field<std::uint16_t>(node, unitOffset); }
    [[nodiscard]] Zipf zipf(Node node) const { return field<Zipf>(node, zipfOffset); }

    /// None when the node claims children outside the table.
    [[nodiscard]] Nodes children(Node node) const;
    [[nodiscard]] std::optional<Node> child(Node parent, char16_t unit) const;

    /// These take the text unit for unit, in the case and spelling it has.
    [[nodiscard]] std::optional<Node> node(QStringView text) const;
    [[nodiscard]] std::optional<Zipf> zipf(QStringView word) const;

    /// Every node that spells `text`, where a plain letter of the text may stand for a Romanian one with a mark.
    [[nodiscard]] std::vector<Node> nodesSpelling(QStringView text) const;

private:
    static constexpr qint64 headerSize = 8;
    static constexpr qint64 nodeSize = 12;
    static constexpr qint64 unitOffset = 0;
    static constexpr qint64 childCountOffset = 2;
    static constexpr qint64 firstChildOffset = 4;
    static constexpr qint64 zipfOffset = 8;

    Lexicon(TableBytes data, qint64 count) : m_data(std::move(data)), m_count(count) {}

    [[nodiscard]] static std::optional<Lexicon> from(TableBytes data);

    template <class Number>
    [[nodiscard]] Number field(Node node, qint64 offset) const
    {
        return m_data.at<Number>(headerSize + nodeSize * node + offset);
    }

    TableBytes m_data;
    qint64 m_count;
};

/// Hands out children until it has handed out `rounds` times as many as the lexicon has nodes. A walk that meets
/// each node of a sound trie at most that often never notices, and one through a trie with a cycle comes to an end.
class BoundedWalk {
public:
    explicit BoundedWalk(const Lexicon& lexicon, qint64 rounds = 1)
        : m_lexicon(lexicon), m_allowance(rounds * lexicon.count())
    {}

    [[nodiscard]] Lexicon::Nodes children(Lexicon::Node node)
    {
        const Lexicon::Nodes nodes = m_lexicon.children(node);
        m_allowance -= nodes.size();
        return m_allowance < 0 ? Lexicon::Nodes{} : nodes;
    }

private:
    const Lexicon& m_lexicon;
    qint64 m_allowance;
};

} // namespace tolvane
