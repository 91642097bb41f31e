/*
 * Finds the installed Hunspell dictionaries and checks words against them. The constructor only
 * maps names to paths, and knows() loads a dictionary when a word first needs it and keeps it for
 * later calls.
 */
#include "TolvanePlatform/Language/SpellChecker.h"

#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/Owned.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <mutex>

#include <hunspell.h>
#include <unicode/unistr.h>

namespace tolvane {
namespace {

/// Hunspell's instances share a table that they create and free without a lock.
std::mutex sharedTableMutex;

Hunhandle* openHunspell(const QString& path)
{
    const std::scoped_lock lock(sharedTableMutex);
    return Hunspell_create(QFile::encodeName(path + ".aff"), QFile::encodeName(path + ".dic"));
}

void closeHunspell(Hunhandle* handle)
{
    const std::scoped_lock lock(sharedTableMutex);
    Hunspell_destroy(handle);
}

// Converts to the dictionary's own encoding, since Hunspell compares bytes. Three bytes per UTF-16
// unit is enough for UTF-8: a four-unit word gets 12, and a surrogate pair needs only 4 of its 6.
QByteArray encoded(const QString& word, const char* encoding)
{
    constexpr int mostBytesPerUnit = 3;
    const icu::UnicodeString text(reinterpret_cast<const char16_t*>(word.utf16()), static_cast<int>(word.size()));
    QByteArray bytes(word.size() * mostBytesPerUnit, '\0');
    bytes.truncate(text.extract(0, text.length(), bytes.data(), bytes.size(), encoding));
    return bytes;
}

std::map<QString, QString> installedDictionaries()
{
    std::map<QString, QString> paths;
    for (const QString& folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "hunspell", QStandardPaths::LocateDirectory)) {
        for (const QFileInfo& words : QDir(folder).entryInfoList({"*.dic"}, QDir::Files | QDir::Readable)) {
            const QString path = Files::join(folder, words.completeBaseName());
            // Hunspell needs both files, so a word list without its affix file is skipped.
            // `emplace` keeps the first path found for a name, so earlier folders win.
            if (Files::exists(path + ".aff"))
                paths.emplace(words.completeBaseName(), path);
        }
    }
    return paths;
}

} // namespace

class SpellChecker::Dictionary {
public:
    explicit Dictionary(const QString& path) : m_handle(openHunspell(path)) {}

    [[nodiscard]] bool knows(const QString& word) const
    {
        const QByteArray bytes = encoded(word, Hunspell_get_dic_encoding(m_handle.get()));
        // A word that converts to nothing counts as unknown.
        return !bytes.isEmpty() && Hunspell_spell(m_handle.get(), bytes.constData()) != 0;
    }

private:
    Owned<Hunhandle, closeHunspell> m_handle;
};

SpellChecker::SpellChecker()
{
    const auto installed = installedDictionaries();
    m_paths = installed;
    // Walks the separate copy, so that the bare names added to m_paths are not visited in turn.
    for (const auto& [name, path] : installed) {
        // A bare language means its main region, where that is installed.
        const QString language = name.section(u'_', 0, 0);
        const auto main = installed.find(QLocale(language).name());
        // With "en_AU" and "en_US" installed, "en" leads to "en_US", the name QLocale gives for
        // plain English. Without "en_US" it leads to the first "en" entry in the map's order. A
        // dictionary named just "en" keeps its own path.
        m_paths.emplace(language, main == installed.end() ? path : main->second);
    }
}

SpellChecker::~SpellChecker() = default;

QStringList SpellChecker::availableLanguages() const
{
    QStringList languages;
    for (const auto& entry : m_paths)
        languages.append(entry.first);
    return languages;
}

bool SpellChecker::knows(const QString& word, const QString& language)
{
    const auto path = m_paths.find(language);
    if (path == m_paths.end())
        return false;
    // Keyed by path, not language, so "ro" and "ro_RO" share one loaded dictionary when they lead
    // to the same files.
    auto& dictionary = m_loaded[path->second];
    if (!dictionary)
        dictionary = std::make_unique<Dictionary>(path->second);
    return dictionary->knows(word);
}

} // namespace tolvane
