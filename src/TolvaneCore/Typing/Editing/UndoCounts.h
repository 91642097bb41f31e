#pragma once

#include <QString>
#include <QUuid>

#include <map>
#include <optional>
#include <vector>

namespace tolvane {

/// How often the correction of each typed word was taken back, and where. Words are found in any letter case.
class UndoCounts {
public:
    struct Entry {
        /// In lower case.
        QString word;
        qint64 count = 0;
        /// The text field of the latest take-back.
        std::optional<QUuid> field;

        bool operator==(const Entry&) const = default;

        static void jsonFields(auto& self, auto& field)
        {
            field("word", self.word);
            field("count", self.count);
            field("field", self.field);
        }
    };

    /// Beyond this many words, the least recently counted is forgotten.
    static constexpr std::size_t limit = 500;

    [[nodiscard]] static QString fileURL();

    /// Empty when the file is missing or unreadable.
    [[nodiscard]] static UndoCounts load(const QString& path);
    void save(const QString& path) const;

    [[nodiscard]] bool isEmpty() const { return m_order.empty(); }
    /// The least recently counted first.
    [[nodiscard]] std::vector<Entry> entries() const;
    [[nodiscard]] std::optional<Entry> entry(const QString& word) const;
    [[nodiscard]] qint64 count(const QString& word) const;

    /// Counts one more take-back, and returns the new count.
    qint64 add(const QString& word, std::optional<QUuid> field);
    /// Withdraws one, and puts back the field of the one before it.
    void remove(const QString& word, std::optional<QUuid> restoring);
    /// For each word, the larger count wins.
    void join(const UndoCounts& other);

    bool operator==(const UndoCounts&) const = default;

private:
    void put(const Entry& entry);

    std::map<QString, Entry> m_records;
    std::vector<QString> m_order;
};

} // namespace tolvane
