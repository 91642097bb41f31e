/*
 * Follows one correction from its being applied to its being taken back, and counts the take-backs
 * by word. After a take-back the word is either edited, which withdraws the count, or finished,
 * which may hand it over as earned. Either way the state of that word is cleared, while the counts
 * remain.
 */
#include "TolvaneCore/Typing/Editing/CorrectionMemory.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Unicode.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr qint64 takeBacksToKeep = 2;

/// Drops a capital that only marks the start of a sentence.
QString dictionaryForm(const QString& word, bool atSentenceStart)
{
    const QString rest = Text::dropFirst(word);
    const bool hasInnerCapital = std::ranges::any_of(Text::characters(rest), Text::isUppercase);
    // At a sentence start "Hello" becomes "hello", but "USA" keeps its capitals.
    return atSentenceStart && !hasInnerCapital ? word.toLower() : word;
}

} // namespace

void CorrectionMemory::restore(UndoCounts saved)
{
    saved.join(m_undos);
    m_undos = std::move(saved);
}

std::optional<CorrectionMemory::Undo> CorrectionMemory::undoable(const QString& before, const QString& after) const
{
    if (!m_last || !Text::equal(after, m_last->after))
        return std::nullopt;
    const QString written = m_last->replacement + m_last->ending;
    if (!Text::equal(Text::suffix(before, Text::count(written)), written))
        return std::nullopt;
    // For "teh" corrected to "the" and a space, four characters are deleted and "teh" is inserted
    // without the space.
    return Undo{.deleteCount = Text::count(m_last->replacement) + Text::count(m_last->ending),
                .insert = m_last->original + Text::dropLast(m_last->ending),
                .original = m_last->original,
                .atSentenceStart = m_last->atSentenceStart};
}

bool CorrectionMemory::undone(const QString& word, std::optional<QUuid> field, bool atSentenceStart)
{
    m_last.reset();
    // The earlier field is read before the new take-back is added, so that `wordChanged` can pass
    // it back.
    m_restored = Restored{word, m_undos.entry(word).value_or(UndoCounts::Entry{}).field};
    if (m_undos.add(word, field) < takeBacksToKeep)
        return false;
    m_earned = dictionaryForm(word, atSentenceStart);
    return true;
}

bool CorrectionMemory::wordChanged()
{
    const bool wasRestored = m_restored.has_value();
    if (m_restored)
        m_undos.remove(m_restored->word, m_restored->previousField);
    forgetWord();
    return wasRestored;
}

std::optional<QString> CorrectionMemory::stood(const QString& word)
{
    // Taken before `forgetWord` clears it, and only for the same word, whatever its case.
    auto kept = m_earned && Text::equal(m_earned->toLower(), word.toLower()) ? m_earned : std::nullopt;
    forgetWord();
    return kept;
}

bool CorrectionMemory::isRefused(const QString& word, std::optional<QUuid> field) const
{
    const auto entry = m_undos.entry(word);
    // After one take-back, a field missing on either side counts as a match.
    return entry && (entry->count >= takeBacksToKeep || !entry->field || !field || entry->field == field);
}

void CorrectionMemory::forgetWord()
{
    m_last.reset();
    m_restored.reset();
    m_earned.reset();
}

} // namespace tolvane
