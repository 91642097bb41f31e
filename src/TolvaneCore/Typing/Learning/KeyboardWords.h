#pragma once

#include <QStringList>

namespace tolvane {

/// The words added on the keyboard, oldest first.
class KeyboardWords {
public:
    /// Adding a word drops the oldest ones beyond this many.
    static constexpr qsizetype limit = 500;

    [[nodiscard]] static QString fileURL();

    /// Empty when the file is missing or unreadable.
    [[nodiscard]] static KeyboardWords load(const QString& path);
    void save(const QString& path) const;

    [[nodiscard]] const QStringList& words() const { return m_words; }

    /// A word that is there already, in any case, keeps its spelling and its place.
    void add(const QString& word);

    bool operator==(const KeyboardWords&) const = default;

private:
    QStringList m_words;
};

} // namespace tolvane
