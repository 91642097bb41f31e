/*
 * Derives the forms of a typed word once, so that ranking, correcting and splitting compare the
 * same spellings.
 */
#include "TolvaneCore/Typing/Decoding/TypedWord.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Typing/Words/Spelling.h"

namespace tolvane {
namespace {

bool isSpelledPlainly(const QString& text)
{
    const auto characters = Text::characters(text);
    return characters.size() > 1 && std::ranges::all_of(characters, Text::isLetter) &&
           std::none_of(characters.begin() + 1, characters.end(), Text::isUppercase);
}

} // namespace

// The members are initialised in the order of their declaration, so `text` and `lower` are ready
// when `isPlain` reads them.
TypedWord::TypedWord(Taps taps, const TypingContext& context)
    : text(typedText(taps)), lower(Spelling::lookupForm(text)), capitalised(Text::isUppercase(text)),
      isPlain(!anyChosen(taps) && isSpelledPlainly(text) && !context.personal.contains(lower))
{
    if (context.previous)
        previous = Spelling::lookupForm(*context.previous);
}

} // namespace tolvane
