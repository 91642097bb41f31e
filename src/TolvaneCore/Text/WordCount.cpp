/*
 * Counts words in one pass over the scalars. Each stretch between white space is gathered in a
 * Piece, which is turned into a number of words when white space or the end of the text closes it.
 */
#include "TolvaneCore/Text/WordCount.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Script.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane::Text {
namespace {

/// What a stretch of text between white space holds.
struct Piece {
    qsizetype hanOrKana = 0;
    bool hasOtherLetter = false;
    bool hasDigit = false;
    bool hasNumber = false;

    void add(char32_t scalar)
    {
        if (Script::isHanOrKana(scalar))
            ++hanOrKana;
        else
            hasOtherLetter = hasOtherLetter || QChar::isLetter(scalar);
        hasDigit = hasDigit || QChar::isDigit(scalar);
        hasNumber = hasNumber || QChar::isNumber(scalar);
    }

    [[nodiscard]] qsizetype words() const
    {
        // In "日本語2" three Han letters give (3 + 1) / 2 = 2 and the digit adds one, so 3. A lone ½
        // is a number but no digit, and makes a word only in a piece without Han or Kana.
        const bool hasSpacedWord = hasOtherLetter || (hanOrKana > 0 ? hasDigit : hasNumber);
        return (hanOrKana + 1) / 2 + (hasSpacedWord ? 1 : 0);
    }
};

} // namespace

qsizetype wordCount(QStringView text)
{
    qsizetype total = 0;
    Piece piece;
    while (!text.isEmpty()) {
        const char32_t scalar = firstScalar(text);
        if (isWhitespace(text.front())) {
            total += piece.words();
            piece = {};
        } else {
            piece.add(scalar);
        }
        // A scalar above U+FFFF takes two units; a step of one would land on its second half.
        text = text.sliced(QChar::requiresSurrogates(scalar) ? 2 : 1);
    }
    return total + piece.words();
}

} // namespace tolvane::Text
