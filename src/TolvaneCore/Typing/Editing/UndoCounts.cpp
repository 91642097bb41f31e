/*
 * Keeps a bounded table of counts in two containers: a map from the folded word to its entry, and
 * a list of the same keys that holds their order. Insertion goes through one private method, which
 * moves the word to the end of the list and drops the front one past the limit. Saving writes the
 * entries in list order and loading replays them, so the order survives a round trip.
 */
#include "TolvaneCore/Typing/Editing/UndoCounts.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Unicode.h"

namespace tolvane {
namespace {

QString keyOf(const QString& word)
{
    return Text::composed(word.toLower());
}

} // namespace

QString UndoCounts::fileURL()
{
    return TolvanePaths::file("undo-counts.json");
}

UndoCounts UndoCounts::load(const QString& path)
{
    UndoCounts counts;
    for (const Entry& entry : JSONFile::load<std::vector<Entry>>(path).value_or(std::vector<Entry>())) {
        // Removal drops a word at 0, so a loaded entry must be positive too.
        if (entry.count > 0)
            counts.put({keyOf(entry.word), entry.count, entry.field});
    }
    return counts;
}

void UndoCounts::save(const QString& path) const
{
    JSONFile::save(entries(), path);
}

std::vector<UndoCounts::Entry> UndoCounts::entries() const
{
    std::vector<Entry> ordered;
    ordered.reserve(m_order.size());
    for (const QString& word : m_order)
        ordered.push_back(m_records.at(word));
    return ordered;
}

std::optional<UndoCounts::Entry> UndoCounts::entry(const QString& word) const
{
    const auto record = m_records.find(keyOf(word));
    return record == m_records.end() ? std::nullopt : std::optional(record->second);
}

qint64 UndoCounts::count(const QString& word) const
{
    return entry(word).value_or(Entry{}).count;
}

qint64 UndoCounts::add(const QString& word, std::optional<QUuid> field)
{
    // A file may hold any count.
    const qint64 raised = std::min(count(word), std::numeric_limits<qint64>::max() - 1) + 1;
    put({keyOf(word), raised, field});
    return raised;
}

void UndoCounts::remove(const QString& word, std::optional<QUuid> restoring)
{
    const auto record = m_records.find(keyOf(word));
    if (record == m_records.end())
        return;
    if (--record->second.count > 0) {
        record->second.field = restoring;
    } else {
        // The list goes first, because `record->first` is the key it is searched for and dies with
        // the record.
        std::erase(m_order, record->first);
        m_records.erase(record);
    }
}

void UndoCounts::join(const UndoCounts& other)
{
    for (const Entry& theirs : other.entries()) {
        // Counts are not summed: 3 here and 5 there give 5. A tie keeps this side's field and its
        // place in the order.
        if (theirs.count > count(theirs.word))
            put(theirs);
    }
}

void UndoCounts::put(const Entry& entry)
{
    // Without this, a word counted again would stand in the list twice.
    std::erase(m_order, entry.word);
    m_order.push_back(entry.word);
    m_records.insert_or_assign(entry.word, entry);
    if (m_order.size() > limit) {
        m_records.erase(m_order.front());
        m_order.erase(m_order.begin());
    }
}

} // namespace tolvane
