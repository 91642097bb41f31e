/*
 * Sorts UTF-16 units into spaces and line breaks, and trims or splits text by those tests.
 * trimming and split take the test as a function, so the public functions differ only in which one
 * they pass.
 */
#include "TolvaneCore/Text/Whitespace.h"

#include <algorithm>

namespace tolvane::Text {
namespace {

QString trimming(QStringView text, bool (*isUnwanted)(QChar))
{
    while (!text.isEmpty() && isUnwanted(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isUnwanted(text.back()))
        text.chop(1);
    return text.toString();
}

QStringList split(QStringView text, bool (*isSeparator)(QChar), Qt::SplitBehavior behavior)
{
    QStringList pieces;
    for (;;) {
        // Without a separator find_if stops at the end, so length equals the size and the loop
        // returns. "a\n" leaves an empty text after its break, which becomes a last, empty piece
        // if empty parts are kept.
        const qsizetype length = std::ranges::find_if(text, isSeparator) - text.begin();
        if (length > 0 || behavior == Qt::KeepEmptyParts)
            pieces.append(text.first(length).toString());
        if (length == text.size())
            return pieces;
        text = text.sliced(length);
        // With a step of one, "a\r\nb" would get an empty piece between a and b.
        text = text.sliced(text.startsWith(u"\r\n") ? 2 : 1);
    }
}

} // namespace

bool isSpace(QChar unit)
{
    return isWhitespace(unit) && !isLineBreak(unit);
}

bool isLineBreak(QChar unit)
{
    const char16_t code = unit.unicode();
    return (code >= u'\n' && code <= u'\r') || code == 0x85 || code == 0x2028 || code == 0x2029;
}

bool isWhitespace(QChar unit)
{
    return unit.isSpace();
}

QString trimmed(QStringView text)
{
    return trimming(text, isWhitespace);
}

QString trimmedSpaces(QStringView text)
{
    return trimming(text, isSpace);
}

bool isBlank(QStringView text)
{
    // This holds for an empty text too.
    return std::ranges::all_of(text, isWhitespace);
}

QStringList lines(QStringView text, Qt::SplitBehavior behavior)
{
    return split(text, isLineBreak, behavior);
}

QStringList words(QStringView text)
{
    return split(text, isWhitespace, Qt::SkipEmptyParts);
}

} // namespace tolvane::Text
