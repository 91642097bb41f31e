#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace tolvane {

/// The user's own words, in lower case and canonical spelling. Copies share their storage until one changes.
class PersonalWords {
public:
    /// What the user types, and the text it stands for.
    struct Expansion {
        QString input;
        QString text;
    };

    struct Near {
        QString word;
        /// 0 when only diacritics differ, else 1.
        int edits = 0;

        bool operator==(const Near&) const = default;
    };

    PersonalWords() = default;
    PersonalWords(std::initializer_list<QString> texts) : PersonalWords(QStringList(texts)) {}
    explicit PersonalWords(const QStringList& texts);

    /// The words that are not `shipped`, from each text that is one word or merely its input in another case.
    PersonalWords(std::span<const Expansion> lexicon, const std::function<bool(const QString&)>& shipped);

    /// Each lower-cased input with its text, where they differ by more than case. The first of equal inputs wins.
    [[nodiscard]] static std::map<QString, QString> replacements(std::span<const Expansion> lexicon);

    /// Stores each run of two letters or more, and returns those that are new.
    QStringList insert(const QString& text);
    void formUnion(const PersonalWords& other);

    /// These take words in their stored spelling.
    void remove(const QStringList& words);
    [[nodiscard]] bool contains(const QString& word) const;

    /// The other words within one slip of `typed`, diacritics aside: the shorter first, then in order of insertion.
    /// Words of fewer than three letters have no neighbours.
    [[nodiscard]] std::vector<Near> near(const QString& typed) const;

private:
    struct Entry {
        QString word;
        QString folded;
    };

    QSet<QString> m_words;
    /// By number of UTF-16 units.
    QHash<qsizetype, QList<Entry>> m_byLength;
};

} // namespace tolvane
