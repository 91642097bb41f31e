#pragma once

#include "TolvaneCore/Storage/Json.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <vector>

namespace tolvane {

struct DictionaryEntry {
    QUuid id = QUuid::createUuid();
    /// The exact spelling to produce. It is blank while the user is still filling in a new entry.
    QString term;
    /// The wrong forms that are to become the term.
    QStringList variants;

    bool operator==(const DictionaryEntry&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("id", self.id, Json::Rule::lenient);
        field("term", self.term);
        field("variants", self.variants, Json::Rule::lenient);
    }
};

/// The words the user wants spelled exactly. Their order decides which of them survive a limit, and in which order
/// variants are replaced. An entry with a blank term has no effect.
struct PersonalDictionary {
    std::vector<DictionaryEntry> entries;

    /// The first `limit` distinct terms that are short enough to bias speech recognition with.
    [[nodiscard]] QStringList keyterms(qsizetype limit) const;
    /// One line for each entry, for a language model's prompt.
    [[nodiscard]] QString promptBlock() const;
    /// Replaces each variant that stands as whole words, in any letter case, by its term. A later variant sees what
    /// the earlier ones wrote.
    [[nodiscard]] QString applyVariants(const QString& text) const;

    [[nodiscard]] static QString fileURL();
    /// Empty when the file is missing or unreadable.
    [[nodiscard]] static PersonalDictionary load(const QString& path = fileURL());
    /// Always to `fileURL`.
    bool save() const;

    bool operator==(const PersonalDictionary&) const = default;
};

} // namespace tolvane
