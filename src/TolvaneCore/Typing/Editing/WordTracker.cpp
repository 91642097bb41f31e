/*
 * Follows the word at the cursor through taps, deletions and changes of the field. Letters adopted
 * from the field have no stored tap, so the tap list can be shorter than the word, and the methods
 * compare the two lengths to tell adopted letters from typed ones. The static functions need no
 * tracked state: they scan backward from the end of the text to cut off the last word and judge
 * what stands before it.
 */
#include "TolvaneCore/Typing/Editing/WordTracker.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvaneCore/Typing/Words/Spelling.h"

namespace tolvane {
namespace {

/// The longest end of `text` in which every character `belongs`.
QStringView lastRun(QStringView text, bool (*belongs)(QStringView))
{
    QStringView rest = text;
    // Takes off a whole character at a time, so one made of several code units is not split.
    while (!rest.isEmpty() && belongs(Text::lastCharacter(rest)))
        rest.chop(Text::lastCharacter(rest).size());
    return text.sliced(rest.size());
}

QStringView withoutLastWord(QStringView text)
{
    return text.chopped(lastRun(text, Spelling::isWordCharacter).size());
}

} // namespace

void WordTracker::typed(const Tap& tap)
{
    if (!Spelling::isWordCharacter(tap.letter)) {
        reset();
        return;
    }
    m_word += tap.letter;
    m_taps.push_back(tap);
}

void WordTracker::deleted()
{
    // The taps belong to the end of the word, so the last one goes with the last letter. Without
    // taps, an adopted letter is deleted.
    if (!m_taps.empty())
        m_taps.pop_back();
    m_word = Text::dropLast(m_word);
}

void WordTracker::sync(const QString& before)
{
    const QString shown = lastWord(before);
    // With "hello" tracked, a field showing "hel" changes nothing, but "help" is adopted. No word
    // at all also begins every word, so it is ruled out first; otherwise a stale word would stay.
    if (!shown.isEmpty() && Text::equal(Text::prefix(m_word, Text::count(shown)), shown))
        return;
    m_taps.clear();
    m_word = shown;
}

void WordTracker::forgetPositions()
{
    // Letters and `chosen` stay, so the word can still be looked up by its letters.
    for (Tap& tap : m_taps)
        tap.x = tap.y = 0;
}

std::vector<Tap> WordTracker::lookupTaps() const
{
    std::vector<Tap> all;
    // For "hello" with two taps this is "hel", which gives three taps without a position ahead of
    // the stored two.
    const QString adopted = Text::dropLast(m_word, std::ssize(m_taps));
    for (const QStringView letter : Text::characters(adopted))
        all.push_back({letter.toString()});
    all.insert(all.end(), m_taps.begin(), m_taps.end());
    return all;
}

bool WordTracker::wasTypedHere() const
{
    return !m_word.isEmpty() && std::ssize(m_taps) == Text::count(m_word);
}

bool WordTracker::canReplaceWord(const QString& before) const
{
    return Text::equal(lastWord(before), m_word);
}

std::optional<QString> WordTracker::correction(std::optional<QString> offered, const QString& computedFor) const
{
    return Text::equal(computedFor, m_word) ? std::move(offered) : std::nullopt;
}

QString WordTracker::lastWord(QStringView text)
{
    return lastRun(text, Spelling::isWordCharacter).toString();
}

bool WordTracker::opensSentence(QStringView text)
{
    const QString trimmed = Text::trimmedSpaces(text);
    if (trimmed.isEmpty() || text.endsWith(u'\n'))
        return true;
    // The space is required: "Done. " opens a sentence, "Done." does not.
    return text.endsWith(u' ') && QStringView(u".!?").contains(trimmed.back());
}

bool WordTracker::wordOpensSentence(QStringView before)
{
    return opensSentence(withoutLastWord(before));
}

bool WordTracker::wordIsInsideAddress(QStringView before)
{
    const QStringView run =
        lastRun(withoutLastWord(before), [](QStringView character) { return !Text::isWhitespace(character.front()); });
    // A period counts only right after a letter or digit: the "b" of "a.b" is inside an address,
    // that of "...b" is not.
    bool afterName = false;
    for (const QStringView character : Text::characters(run)) {
        if (character == u"@" || character == u"/" || character == u":" || (character == u"." && afterName))
            return true;
        afterName = Text::isLetter(character) || Text::isNumber(character);
    }
    return false;
}

bool WordTracker::wordFollowsADigit(QStringView before)
{
    return Text::isNumber(Text::lastCharacter(withoutLastWord(before)));
}

} // namespace tolvane
