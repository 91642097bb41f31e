/*
 * Looks up word pairs and followers in a packed table without unpacking it. `from` hands out an
 * object only if the counts in the header account for the exact size of the data, and the later
 * reads build on that. Each section's start is computed from the one before it, and `find`
 * searches either section of keys: `score` takes a value at the index found, `next` a slice of the
 * text.
 */
#include "TolvaneCore/Typing/Words/Bigrams.h"

#include "TolvaneCore/Text/Hashing.h"
#include "TolvaneCore/Typing/Words/Spelling.h"

namespace tolvane {
namespace {

constexpr qint64 headerSize = 16;
constexpr qint64 keySize = 8;
constexpr qint64 valueSize = 2;
constexpr qint64 offsetSize = 4;

} // namespace

// Reads the first 16 bytes unchecked, so `from` must test the size first. `m_data` has to stay
// declared before the counts that are read from it.
Bigrams::Bigrams(TableBytes data)
    : m_data(std::move(data)), m_pairs(m_data.at<std::uint32_t>(4)), m_words(m_data.at<std::uint32_t>(8)),
      m_blobSize(m_data.at<std::uint32_t>(12))
{}

std::optional<Bigrams> Bigrams::from(TableBytes data)
{
    constexpr qint64 entryLimit = qint64{1} << 27;
    constexpr qint64 textLimit = qint64{1} << 31;
    const qint64 size = data.view().size();
    if (size < headerSize || !data.view().startsWith("TBG1"))
        return std::nullopt;
    Bigrams table(std::move(data));
    // 2 pairs, 1 list and 5 bytes of text need 16 + 16 + 4 + 8 + 4 + 5 = 53 bytes.
    if (table.m_pairs >= entryLimit || table.m_words >= entryLimit || table.m_blobSize >= textLimit ||
        size != table.followerTextAt() + table.m_blobSize)
        return std::nullopt;
    return table;
}

std::optional<float> Bigrams::score(const QString& first, const QString& second) const
{
    constexpr float valuesPerScore = -1000;
    const auto pair = find(Spelling::pairKey(first, second), headerSize, m_pairs);
    if (!pair)
        return std::nullopt;
    // A stored 2500 means -2.5, a likelihood of about 0.003.
    return static_cast<float>(m_data.at<std::uint16_t>(pairValuesAt() + valueSize * *pair)) / valuesPerScore;
}

QStringList Bigrams::next(const QString& word) const
{
    const auto list = find(Hashing::fnv(word), wordKeysAt(), m_words);
    if (!list)
        return {};
    const qint64 start = followerOffset(*list);
    const qint64 end = followerOffset(*list + 1);
    // `from` does not look at the offsets, so they are checked here before slicing.
    if (start > end || end > m_blobSize)
        return {};
    return QString::fromUtf8(m_data.view().sliced(followerTextAt() + start, end - start))
        .split(QChar::Null, Qt::SkipEmptyParts);
}

std::optional<qint64> Bigrams::find(std::uint64_t key, qint64 keysAt, qint64 count) const
{
    // The range excludes `high`, so a count of 0 finds nothing. Keys out of order would be missed,
    // but the loop still ends.
    for (qint64 low = 0, high = count; low < high;) {
        const qint64 middle = (low + high) / 2;
        const auto found = m_data.at<std::uint64_t>(keysAt + keySize * middle);
        if (found == key)
            return middle;
        if (found < key)
            low = middle + 1;
        else
            high = middle;
    }
    return std::nullopt;
}

qint64 Bigrams::pairValuesAt() const
{
    return headerSize + keySize * m_pairs;
}

qint64 Bigrams::wordKeysAt() const
{
    return pairValuesAt() + valueSize * m_pairs;
}

qint64 Bigrams::followerOffsetsAt() const
{
    return wordKeysAt() + keySize * m_words;
}

qint64 Bigrams::followerTextAt() const
{
    return followerOffsetsAt() + offsetSize * m_words;
}

qint64 Bigrams::followerOffset(qint64 list) const
{
    // A list ends where the next begins; the last has no next and ends with the text.
    return list < m_words ? m_data.at<std::uint32_t>(followerOffsetsAt() + offsetSize * list) : m_blobSize;
}

} // namespace tolvane
