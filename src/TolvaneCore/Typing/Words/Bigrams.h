#pragma once

#include "TolvaneCore/Typing/Words/TableBytes.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace tolvane {

/// Which word follows which in one language, read in place. Immutable, and copies share the table.
/// Words are found by the hash of their exact spelling.
///
/// The file is "TBG1" and three 32-bit counts: of pairs, of follower lists, and of bytes of follower text. Then come
/// the pairs' sorted 64-bit keys, their 16-bit values, the lists' sorted 64-bit keys, their 32-bit offsets into the
/// text, and the text: UTF-8 words between zero bytes. All numbers are little-endian.
class Bigrams {
public:
    [[nodiscard]] static std::optional<Bigrams> fromData(QByteArray data) { return from(TableBytes(std::move(data))); }
    [[nodiscard]] static std::optional<Bigrams> fromFile(const QString& path) { return from(TableBytes::mapped(path)); }

    /// How likely `second` is right after `first`, as a base-10 logarithm.
    [[nodiscard]] std::optional<float> score(const QString& first, const QString& second) const;

    /// The usual followers of `word`, in stored order. None when their list lies outside the text.
    [[nodiscard]] QStringList next(const QString& word) const;

private:
    explicit Bigrams(TableBytes data);

    [[nodiscard]] static std::optional<Bigrams> from(TableBytes data);
    [[nodiscard]] std::optional<qint64> find(std::uint64_t key, qint64 keysAt, qint64 count) const;

    [[nodiscard]] qint64 pairValuesAt() const;
    [[nodiscard]] qint64 wordKeysAt() const;
    [[nodiscard]] qint64 followerOffsetsAt() const;
    [[nodiscard]] qint64 followerTextAt() const;
    [[nodiscard]] qint64 followerOffset(qint64 list) const;

    TableBytes m_data;
    qint64 m_pairs;
    qint64 m_words;
    qint64 m_blobSize;
};

} // namespace tolvane
