/*
 * Splits, counts and cuts text by grapheme cluster while working on UTF-16 units.
 * `forEachCharacter` walks forward and is the base of the rest; `unitsOfFirst` and `unitsOfLast`
 * turn a number of characters into a length in units, which the public functions use for slicing.
 * Full segmentation runs only on stretches between boundaries that two neighbouring units can
 * prove.
 */
#include "TolvaneCore/Text/Characters.h"

#include "TolvanePlatform/Language/Graphemes.h"
#include "TolvanePlatform/Language/UnicodeProperties.h"

#include <algorithm>

namespace tolvane::Text {
namespace {

/// No scalar below the combining marks joins its neighbour, apart from the pair CR LF.
constexpr char16_t firstJoiningUnit = 0x300;

// False means only "not certain". Surrogates lie above the limit, so a pair is never split here.
bool isSureBoundary(QStringView text, qsizetype position)
{
    if (position == 0 || position == text.size())
        return true;
    const char16_t before = text[position - 1].unicode();
    const char16_t after = text[position].unicode();
    return before < firstJoiningUnit && after < firstJoiningUnit && !(before == u'\r' && after == u'\n');
}

/// Calls `visit` with each character until it returns false. Only stretches that need it go through Unicode's rules.
template <class Visit>
void forEachCharacter(QStringView text, Visit visit)
{
    // With "a", "e", U+0301, "b", the first stretch is "a" alone. The next runs from "e" to the
    // end, as neither side of U+0301 is sure, and segmentation then finds two characters in it.
    // The end of the text is a sure boundary, which stops the inner loop.
    for (qsizetype start = 0, end = 1; start < text.size(); start = end++) {
        while (!isSureBoundary(text, end))
            ++end;
        const QStringView stretch = text.sliced(start, end - start);
        if (!(stretch.size() == 1 ? visit(stretch) : forEachGrapheme(stretch, visit)))
            return;
    }
}

qsizetype unitsOfFirst(QStringView text, qsizetype count)
{
    qsizetype units = 0;
    // A count of zero or less gives 0, which `unitsOfLast` relies on.
    if (count > 0) {
        forEachCharacter(text, [&](QStringView character) {
            units += character.size();
            return --count > 0;
        });
    }
    return units;
}

qsizetype unitsOfLast(QStringView text, qsizetype wanted)
{
    qsizetype start = text.size();
    while (wanted > 0 && start > 0) {
        const qsizetype end = start--;
        while (!isSureBoundary(text, start))
            --start;
        const QStringView stretch = text.sliced(start, end - start);
        // A stretch may hold more characters than are still wanted. `wanted` then turns negative,
        // and the surplus is skipped from the stretch's front: for the last character of the text
        // above, 1 - 2 = -1, so "e" with its accent is skipped and "b" remains.
        wanted -= count(stretch);
        start += unitsOfFirst(stretch, -wanted);
    }
    return text.size() - start;
}

} // namespace

std::vector<QStringView> characters(QStringView text)
{
    std::vector<QStringView> all;
    // A character has at least one unit, so this is always enough room.
    all.reserve(text.size());
    forEachCharacter(text, [&](QStringView character) {
        all.push_back(character);
        return true;
    });
    return all;
}

qsizetype count(QStringView text)
{
    qsizetype total = 0;
    // The condition always holds, so the walk reaches the end.
    forEachCharacter(text, [&](QStringView) { return ++total > 0; });
    return total;
}

QStringView firstCharacter(QStringView text)
{
    return text.first(unitsOfFirst(text, 1));
}

QStringView lastCharacter(QStringView text)
{
    return text.last(unitsOfLast(text, 1));
}

QString prefix(QStringView text, qsizetype count)
{
    return text.first(unitsOfFirst(text, count)).toString();
}

QString suffix(QStringView text, qsizetype count)
{
    return text.last(unitsOfLast(text, count)).toString();
}

QString dropFirst(QStringView text, qsizetype count)
{
    return text.sliced(unitsOfFirst(text, count)).toString();
}

QString dropLast(QStringView text, qsizetype count)
{
    return text.chopped(unitsOfLast(text, count)).toString();
}

QString window(QStringView text, qsizetype caret, qsizetype radius)
{
    caret = std::clamp<qsizetype>(caret, 0, text.size());
    // Cutting inside a character makes both halves count. For "e" and U+0301 with the caret at 1,
    // 1 + 1 differs from 1, so the caret moves to 2.
    if (count(text.first(caret)) + count(text.sliced(caret)) != count(text))
        caret = text.size();
    return suffix(text.first(caret), radius) + prefix(text.sliced(caret), radius);
}

char32_t firstScalar(QStringView text)
{
    if (text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    // A surrogate without its partner is returned as its own unit value.
    return text.isEmpty() ? 0 : text[0].unicode();
}

bool isLetter(QStringView character)
{
    return UnicodeProperties::isAlphabetic(firstScalar(character));
}

bool isNumber(QStringView character)
{
    return UnicodeProperties::isNumeric(firstScalar(character));
}

bool isUppercase(QStringView character)
{
    return UnicodeProperties::isUppercase(firstScalar(character));
}

bool isLowercase(QStringView character)
{
    return UnicodeProperties::isLowercase(firstScalar(character));
}

bool isPunctuation(QStringView character)
{
    return QChar::isPunct(firstScalar(character));
}

QString capitalizingFirst(QStringView text)
{
    const QStringView first = firstCharacter(text);
    // Upper case can be longer, as "ß" becomes "SS", so the rest is cut by the original length.
    return first.toString().toUpper().append(text.sliced(first.size()));
}

} // namespace tolvane::Text
