/*
 * Counts how often one word follows another and turns the counts into a bonus. `current` leads the
 * way: it loads the saved counts, returns them if the history has not changed since, and otherwise
 * lets `catchUp` pass unlearned entries to `learn` and saves the result. `m_learnedThrough` is
 * stored along with the counts, so that entries learned in one run are not counted again in the
 * next.
 */
#include "TolvaneCore/Typing/Learning/PersonalPairs.h"

#include "TolvaneCore/History/HistoryStore.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Typing/Words/Spelling.h"
#include "TolvanePlatform/Base/Files.h"

#include <QDataStream>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

constexpr QByteArrayView magic = "TPP1";

QDateTime epoch()
{
    return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
}

bool isUpToDate(const QFileInfo& pairs, const QFileInfo& history)
{
    return pairs.exists() && history.exists() && history.lastModified() <= pairs.lastModified();
}

} // namespace

QString PersonalPairs::fileURL()
{
    return TolvanePaths::file("typing-pairs.bin");
}

PersonalPairs PersonalPairs::load(const QString& path)
{
    PersonalPairs pairs;
    QByteArray bytes;
    try {
        bytes = Files::read(path);
    } catch (const SystemError&) {
        return pairs;
    }
    if (!bytes.startsWith(magic))
        return pairs;
    QDataStream stream(bytes.sliced(magic.size()));
    // QDataStream is big-endian unless told otherwise, so `load` and `save` must both set this
    // order.
    stream.setByteOrder(QDataStream::LittleEndian);

    double seconds = 0;
    stream >> seconds;
    // With 0 the date stays empty, and `current` then catches up whatever the file times say.
    if (seconds > 0)
        pairs.m_learnedThrough = dateAfter(epoch(), Seconds(seconds));

    quint64 key = 0;
    quint16 sightings = 0;
    // A record that is cut short sets the stream's status and ends the loop; the whole records
    // before it are kept.
    while (pairs.count() < limit && (stream >> key >> sightings).status() == QDataStream::Ok)
        pairs.m_counts.insert(key, sightings);
    return pairs;
}

void PersonalPairs::save(const QString& path) const
{
    QByteArray bytes = magic.toByteArray();
    QDataStream stream(&bytes, QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << secondsBetween(epoch(), m_learnedThrough.value_or(epoch())).count();
    for (const auto [key, sightings] : m_counts.asKeyValueRange())
        stream << quint64{key} << sightings;
    try {
        Files::write(path, bytes);
    } catch (const SystemError&) {
        // The old file stays, and the next catch-up starts from it.
    }
}

PersonalPairs PersonalPairs::current(const QString& file, const QString& history, qint64 largestHistory)
{
    PersonalPairs pairs = load(file);
    const QFileInfo historyInfo(history);
    if (pairs.m_learnedThrough && isUpToDate(QFileInfo(file), historyInfo))
        return pairs;
    if (historyInfo.size() <= largestHistory)
        pairs.catchUp(HistoryStore(history).entries(), budget);
    // Saved even if nothing was learned: the new file time lets the next call return early, once
    // some date has been learned.
    pairs.save(file);
    return pairs;
}

void PersonalPairs::learn(const QString& text)
{
    const QStringList words = Spelling::runs(Spelling::lookupForm(text), Spelling::isWordCharacter);
    for (qsizetype second = 1; second < words.size(); ++second) {
        const std::uint64_t key = Spelling::pairKey(words[second - 1], words[second]);
        // Asked before `m_counts[key]`, which would insert the key and let the table grow past
        // `limit`.
        if (count() >= limit && !m_counts.contains(key))
            continue;
        // Stops at 65535, since one more would wrap to 0 and make the pair look unseen.
        if (std::uint16_t& sightings = m_counts[key]; sightings < UINT16_MAX)
            ++sightings;
    }
}

void PersonalPairs::catchUp(std::span<const HistoryEntry> entries, qsizetype budget)
{
    std::vector<const HistoryEntry*> unlearned;
    for (const HistoryEntry& entry : entries) {
        if (!m_learnedThrough || entry.date > *m_learnedThrough)
            unlearned.push_back(&entry);
    }
    // One date marks all that is learned, so a newer entry taken first would shut the older ones
    // out of later runs.
    std::ranges::stable_sort(unlearned, std::less{}, &HistoryEntry::date);

    qsizetype allowance = budget;
    for (const HistoryEntry* entry : unlearned) {
        const qsizetype bytes = entry->cleaned.toUtf8().size();
        // The allowance equals the budget until something is charged, so a first entry passes
        // whatever its size. With a budget of 100, an entry of 60 bytes leaves 40, and a next one
        // of 50 ends the run.
        if (bytes > allowance && allowance != budget)
            return;
        learn(bytes > allowance ? Text::prefix(entry->cleaned, budget) : entry->cleaned);
        allowance = std::max<qsizetype>(allowance - bytes, 0);
        m_learnedThrough = entry->date;
    }
}

float PersonalPairs::boost(const QString& previous, const QString& word) const
{
    constexpr float largest = 4;
    if (m_counts.isEmpty())
        return 0;
    const float sightings = m_counts.value(Spelling::pairKey(previous.toLower(), word));
    // 1 sighting gives 1, 2 give 2, 4 give 3, and 8 or more give 4. Zero is kept apart because its
    // logarithm is minus infinity.
    return sightings == 0 ? 0 : std::min(std::log2(sightings) + 1, largest);
}

} // namespace tolvane
