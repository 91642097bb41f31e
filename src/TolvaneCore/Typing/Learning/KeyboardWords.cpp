/*
 * Keeps a capped list of words in the order they were added, and stores it as a plain list of
 * strings.
 */
#include "TolvaneCore/Typing/Learning/KeyboardWords.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Unicode.h"

#include <algorithm>

namespace tolvane {

QString KeyboardWords::fileURL()
{
    return TolvanePaths::file("keyboard-words.json");
}

KeyboardWords KeyboardWords::load(const QString& path)
{
    KeyboardWords loaded;
    // Taken as it stands: a list over the limit is cut only when a new word is added.
    loaded.m_words = JSONFile::load<QStringList>(path).value_or(QStringList());
    return loaded;
}

void KeyboardWords::save(const QString& path) const
{
    JSONFile::save(m_words, path);
}

void KeyboardWords::add(const QString& word)
{
    // A known word keeps its place and is not renewed.
    if (std::ranges::any_of(words(), [&](const QString& known) { return Text::equalIgnoringCase(known, word); }))
        return;
    m_words.append(word);
    // The front holds the oldest words, so those are dropped.
    if (m_words.size() > limit)
        m_words.remove(0, m_words.size() - limit);
}

} // namespace tolvane
