/*
 * Writes what ends a word and decides whether the correction goes in now, waits, or is taken back.
 * A period or colon stores the word, its fix and its surroundings; the next ending takes them out
 * and applies the fix if the field still shows the same text. Each applied fix is reported to the
 * `CorrectionMemory`, which later says what a backspace has to restore.
 */
#include "TolvaneCore/Typing/Editing/WordEnder.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Unicode.h"

#include <utility>

namespace tolvane {
namespace {

bool isOneOf(const QString& text, QStringView characters)
{
    return text.size() == 1 && characters.contains(text.front());
}

void replaceLast(qsizetype characters, const QString& text, WordField& field)
{
    for (; characters > 0; --characters)
        field.deleteBackward();
    field.insert(text);
}

void correct(const QString& word, const QString& fix, const QString& ending, CorrectionMemory& memory, WordField& field)
{
    // Asked while the typed word is still the last one; after a fix of two words, the question
    // would be about the second.
    const bool atSentenceStart = WordTracker::wordOpensSentence(field.textBefore());
    replaceLast(Text::count(word), fix, field);
    memory.applied({word, fix, ending, field.textAfter(), atSentenceStart});
}

} // namespace

bool WordEnder::endsWord(const QString& text)
{
    return isOneOf(text, u",?!;.:");
}

WordEnder::Finished WordEnder::finish(const QString& ending, const std::optional<QString>& fix, WordTracker& tracker,
                                      CorrectionMemory& memory, WordField& field)
{
    // A copy, since `word()` returns a reference into the tracker, which is reset below.
    const QString word = tracker.word();
    Finished finished{.kept = memory.stood(word)};
    tracker.reset();

    // Emptied on each call, so a stored correction gets one chance: a comma after the period drops
    // it.
    const auto waiting = std::exchange(m_waiting, std::nullopt);
    if (waiting && isOneOf(ending, u" \n") && waiting->isStillIn(field)) {
        finished.written = waiting->settle(ending, memory, field);
    } else if (!isOneOf(ending, u".:")) {
        if (fix)
            correct(word, *fix, ending, memory, field);
        finished.written = fix.value_or(word);
        finished.carriesOn = ending == u" ";
    } else if (!word.isEmpty()) {
        // The surroundings are read before the ending is written. With no tracked word nothing is
        // stored, so the second period of "..." leaves nothing waiting.
        m_waiting = Waiting{word, fix, ending, field.textAfter(), WordTracker::wordOpensSentence(field.textBefore())};
    }
    field.insert(ending);
    return finished;
}

std::optional<WordEnder::Finished> WordEnder::takeBack(WordTracker& tracker, CorrectionMemory& memory,
                                                       std::optional<QUuid> fieldID, WordField& field)
{
    const QString before = field.textBefore();
    const auto undo = memory.undoable(before, field.textAfter());
    if (!undo)
        return std::nullopt;
    replaceLast(undo->deleteCount, undo->insert, field);

    Finished finished{.kept = memory.stood(tracker.word())};
    memory.undone(undo->original, fieldID, undo->atSentenceStart);
    // The text put back may be more than the bare word; then what `stood` says of the original
    // goes before what it said of the tracked word.
    const bool markStillEndsWord = undo->insert != undo->original;
    if (markStillEndsWord) {
        if (auto kept = memory.stood(undo->original))
            finished.kept = std::move(kept);
    }
    tracker.reset();
    // The reset tracker is empty, so this adopts the last word of the restored text, or nothing if
    // that ends in a mark.
    tracker.sync(undo->insert);
    return finished;
}

bool WordEnder::Waiting::isStillIn(const WordField& field) const
{
    const QString before = field.textBefore();
    // For "etc" and ".", the text must end in "etc." with the same text after the cursor, so a
    // moved cursor or further typing rules the fix out.
    return Text::equal(field.textAfter(), after) && before.endsWith(ending) &&
           Text::equal(WordTracker::lastWord(before.chopped(ending.size())), word);
}

QString WordEnder::Waiting::settle(const QString& nextEnding, CorrectionMemory& memory, WordField& field) const
{
    if (!fix)
        return word;
    // The mark already stands behind the word, so it is deleted and written again: "teh." loses
    // four characters and becomes "the.".
    replaceLast(Text::count(word + ending), *fix + ending, field);
    memory.applied({word, *fix, ending + nextEnding, field.textAfter(), atSentenceStart});
    return *fix;
}

} // namespace tolvane
