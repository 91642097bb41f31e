#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace tolvane {

/// The Hunspell dictionaries that were installed when it was made. For one thread at a time.
///
/// A dictionary is loaded when first asked, which takes a moment and megabytes, so keep a checker only while needed.
class SpellChecker {
public:
    SpellChecker();
    ~SpellChecker();

    /// Each dictionary's own name, such as "ro_RO", and its bare language, "ro".
    [[nodiscard]] QStringList availableLanguages() const;
    /// False for a language that is not available.
    [[nodiscard]] bool knows(const QString& word, const QString& language);

private:
    class Dictionary;

    /// From language to the path of its two files, less their extensions.
    std::map<QString, QString> m_paths;
    std::map<QString, std::unique_ptr<Dictionary>> m_loaded;
};

} // namespace tolvane
