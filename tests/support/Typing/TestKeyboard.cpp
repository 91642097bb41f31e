/*
 * Plays a string as taps on a field in memory. Letters go to the field and the tracker, while a
 * character that ends a word hands it to the ender along with a possible correction. The field,
 * the memory and the context persist between calls, so a later `type` continues where the last one
 * stopped.
 */
#include "support/Typing/TestKeyboard.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Letters.h"

namespace tolvane {

const KeyGeometry& testGeometry()
{
    static const KeyGeometry geometry = KeyGeometry::qwerty(375);
    return geometry;
}

std::vector<Tap> tapsOf(const QString& text)
{
    std::vector<Tap> taps;
    for (const QStringView character : Text::characters(text)) {
        // "A" is looked up as "a", but the tap keeps the capital.
        const auto key = testGeometry().keys.find(Letters::key(character.toString().toLower()));
        const auto centre = key == testGeometry().keys.end() ? KeyGeometry::Point{} : key->second;
        taps.push_back({character.toString(), centre.x, centre.y});
    }
    return taps;
}

void MemoryField::deleteBackward()
{
    before = Text::dropLast(before);
}

QString TestKeyboard::type(const QString& keys)
{
    for (const Tap& tap : tapsOf(keys)) {
        // A test may have changed `field` directly since the last key, so the tracker is brought
        // in line first.
        m_tracker.sync(field.before);
        if (tap.letter == u"\b")
            backspace();
        else if (tap.letter == u" " || tap.letter == u"\n" || WordEnder::endsWord(tap.letter))
            reports.push_back(m_ender.finish(tap.letter, fix(), m_tracker, memory, field));
        else
            press(tap);
    }
    return field.before;
}

void TestKeyboard::press(const Tap& tap)
{
    memory.wordChanged();
    field.insert(tap.letter);
    m_tracker.typed(tap);
}

void TestKeyboard::backspace()
{
    // Taking back a finished word goes first; an ordinary deletion happens when there is nothing
    // to take back.
    if (const auto finished = WordEnder::takeBack(m_tracker, memory, fieldID, field)) {
        reports.push_back(*finished);
        return;
    }
    memory.wordChanged();
    field.deleteBackward();
    m_tracker.deleted();
}

std::optional<QString> TestKeyboard::fix()
{
    if (memory.isRefused(m_tracker.word(), fieldID) || WordTracker::wordIsInsideAddress(field.before))
        return std::nullopt;
    const QString previous = WordTracker::lastWord(field.before.chopped(m_tracker.word().size()).trimmed());
    context.previous = previous.isEmpty() ? std::nullopt : std::optional(previous);
    context.atSentenceStart = WordTracker::wordOpensSentence(field.before);
    return m_engine.result(m_tracker.lookupTaps(), context).correction;
}

} // namespace tolvane
