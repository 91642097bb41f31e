/*
 * Counts corrections and carries them into the personal dictionary that the caller passes in.
 * Learning records exactly what it added, so undoing takes back that much and leaves entries that
 * were there before. Forgetting works from the counts instead and clears the last lesson when it
 * covers the same correction. Counts and last lesson are saved together, so an undo still works
 * after a reload.
 */
#include "TolvaneCore/Dictation/LearnedCorrections.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Unicode.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tolvane {
namespace {

using CorrectionLearner::Correction;

constexpr QChar arrow = u'→';

// The heard form is lowered but the written one keeps its case, so "Jon" and "jon" corrected to
// "John" share the key "jon→John", while "JOHN" would be counted apart.
QString keyOf(const Correction& correction)
{
    return correction.heard.toLower() + arrow + correction.written;
}

// Ignores case, unlike the key, so corrections to "John" and "JOHN" lead to the same entry.
auto entryFor(const Correction& correction, PersonalDictionary& dictionary)
{
    return std::ranges::find_if(dictionary.entries, [&](const DictionaryEntry& entry) {
        return Text::equalIgnoringCase(entry.term, correction.written);
    });
}

auto isHeardFormOf(const Correction& correction)
{
    return [&correction](const QString& variant) { return Text::equalIgnoringCase(variant, correction.heard); };
}

} // namespace

QString LearnedCorrections::fileURL()
{
    return TolvanePaths::file("learned-corrections.json");
}

LearnedCorrections LearnedCorrections::load(const QString& path)
{
    return JSONFile::load<LearnedCorrections>(path).value_or(LearnedCorrections());
}

void LearnedCorrections::save(const QString& path) const
{
    JSONFile::save(*this, path, Json::Layout::compact);
}

qint64 LearnedCorrections::count(const Correction& correction) const
{
    const auto found = m_counts.find(keyOf(correction));
    return found == m_counts.end() ? 0 : found->second;
}

void LearnedCorrections::learn(const Correction& correction, PersonalDictionary& dictionary)
{
    // A new key starts at zero, so the first sighting gives 1.
    const qint64 sightings = ++m_counts[keyOf(correction)];
    auto entry = entryFor(correction, dictionary);
    const bool addsTerm = entry == dictionary.entries.end();
    // The insertion may move the entries, so the iterator it returns replaces the old one.
    if (addsTerm)
        entry = dictionary.entries.insert(entry, {QUuid::createUuid(), correction.written, {}});
    const bool addsVariant = sightings > 1 && std::ranges::none_of(entry->variants, isHeardFormOf(correction));
    if (addsVariant)
        entry->variants.append(correction.heard);
    m_last = Lesson{correction, addsTerm, addsVariant};
}

void LearnedCorrections::undoLast(PersonalDictionary& dictionary)
{
    // Emptied before anything else, so a second call finds no lesson and returns.
    const auto lesson = std::exchange(m_last, std::nullopt);
    if (!lesson)
        return;
    if (const QString key = keyOf(lesson->correction); --m_counts[key] <= 0)
        m_counts.erase(key);

    const auto entry = entryFor(lesson->correction, dictionary);
    if (entry == dictionary.entries.end())
        return;
    // The variant goes before the entry, because erasing the entry invalidates the iterator.
    if (lesson->addedVariant)
        entry->variants.removeIf(isHeardFormOf(lesson->correction));
    if (lesson->addedTerm)
        dictionary.entries.erase(entry);
}

void LearnedCorrections::forget(const std::function<bool(const Correction&)>& matches, PersonalDictionary& dictionary)
{
    // The matches are gathered first, because erasing from the map while looping over it would
    // invalidate the loop's iterator. The same pass must also finish listing the terms that kept
    // corrections write before any entry is dropped.
    std::vector<Correction> forgotten;
    std::set<QString> termsStillNeeded;
    for (const auto& counted : m_counts) {
        const QStringList forms = counted.first.split(arrow);
        // A form that itself contains the arrow gives more than two parts and cannot be told
        // apart, so that count stays.
        if (forms.size() != 2)
            continue;
        if (const Correction correction{forms[0], forms[1]}; matches(correction))
            forgotten.push_back(correction);
        else
            termsStillNeeded.insert(correction.written.toLower());
    }

    for (const Correction& correction : forgotten) {
        m_counts.erase(keyOf(correction));
        // Otherwise a later undo would act on a correction that is already forgotten.
        if (m_last && keyOf(m_last->correction) == keyOf(correction))
            m_last.reset();
        const auto entry = entryFor(correction, dictionary);
        if (entry == dictionary.entries.end())
            continue;
        entry->variants.removeIf(isHeardFormOf(correction));
        // If "jon→John" is forgotten but "jhon→John" is kept, the entry "John" stays even with no
        // variants left.
        if (entry->variants.isEmpty() && !termsStillNeeded.contains(correction.written.toLower()))
            dictionary.entries.erase(entry);
    }
}

} // namespace tolvane
