/*
 * Finds a query by folding it and the text alike and then looking for a plain substring. The query
 * is folded once, in the constructor, and the text at each search: through a table where possible,
 * otherwise through `plain`. The table is itself filled by `plain`, so a change to the folding
 * reaches both paths.
 */
#include "TolvaneCore/History/SearchQuery.h"

#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <QVarLengthArray>

#include <algorithm>

namespace tolvane {
namespace {

QString plain(const QString& text)
{
    return Letters::fold(Letters::canonical(text).toLower());
}

/// Below the combining marks, units fold one by one whatever stands around them, so a table can do it.
class FoldingTable {
public:
    FoldingTable()
    {
        for (char16_t unit = 0; unit < firstCombiningMark; ++unit) {
            const QString folded = plain(QString(QChar(unit)));
            // A unit that does not fold to exactly one unit is left out, and text that holds it
            // takes the slower path.
            m_units[unit] = folded.size() == 1 ? folded.front().unicode() : notInTable;
        }
    }

    /// False when `text` holds something that needs Unicode's full rules.
    bool fold(QStringView text, char16_t* output) const
    {
        // `output` needs room for as many units as `text` has. After a false result it is only
        // partly written.
        for (const QChar unit : text) {
            const char16_t folded = unit.unicode() < firstCombiningMark ? m_units[unit.unicode()] : notInTable;
            if (folded == notInTable)
                return false;
            *output++ = folded;
        }
        return true;
    }

private:
    static constexpr char16_t firstCombiningMark = 0x300;
    static constexpr char16_t notInTable = 0xFFFF;

    std::array<char16_t, firstCombiningMark> m_units{};
};

} // namespace

SearchQuery::SearchQuery(const QString& typed) : m_folded(plain(Text::trimmed(typed))) {}

bool SearchQuery::occursIn(const QString& text) const
{
    // Every text contains the empty string, so without this a blank query would find everything.
    if (m_folded.isEmpty())
        return false;
    // Built on first use and then shared. The language makes this initialisation safe across
    // threads.
    static const FoldingTable table;
    constexpr qsizetype longLine = 1024;
    // Up to 1024 units stay on the stack, and longer text goes to the heap.
    QVarLengthArray<char16_t, longLine> folded(text.size());
    if (table.fold(text, folded.data()))
        return QStringView(folded.data(), folded.size()).contains(m_folded);
    return plain(text).contains(m_folded);
}

bool SearchQuery::occursIn(const SavedNote& note) const
{
    return occursIn(note.title) || (note.summary && occursIn(*note.summary)) ||
           std::ranges::any_of(note.segments, [&](const MeetingSegment& segment) { return occursIn(segment.text); });
}

} // namespace tolvane
