/*
 * Splits a text into stretches that leave no gap, gathers those into pieces near a target size,
 * and later joins pieces back into one text. Sentences come first; one with more than twice the
 * target's words is cut further, at spaces where it has enough of them and otherwise by character.
 * The stretches are views into the caller's text, which must outlive them. Whitespace stays in the
 * stretches until the pieces are complete and is trimmed only then.
 */
#include "TolvaneCore/Dictation/CleanupPieces.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Script.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvaneCore/Text/WordCount.h"

#include <span>

namespace tolvane::CleanupPieces {
namespace {

/// Stretches of one text that follow each other without a gap.
using Stretches = std::vector<QStringView>;

constexpr QStringView denseSentenceEnds = u"。！？";
constexpr QStringView denseCommas = u"、，";

bool endsSentence(QStringView text, qsizetype index)
{
    const QChar unit = text[index];
    if (Text::isLineBreak(unit) || denseSentenceEnds.contains(unit))
        return true;
    // The other marks also stand inside words, as in "3.5" and "example.com".
    return Script::sentenceEnds.contains(unit) && index + 1 < text.size() && Text::isWhitespace(text[index + 1]);
}

Stretches sentences(QStringView text)
{
    Stretches found;
    qsizetype start = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // A plain mark counts only with whitespace after it, so the last stretch is closed by
        // reaching the end of the text.
        if (endsSentence(text, index) || index + 1 == text.size()) {
            found.push_back(text.sliced(start, index + 1 - start));
            start = index + 1;
        }
    }
    return found;
}

// Each group runs up to the start of the next group's first word, so the spaces between stay in
// the earlier group. With 45 words and a size of 20 the groups hold 20, 20 and 5 words.
Stretches cutAtSpaces(QStringView sentence, const QList<QStringView>& words, qsizetype size)
{
    Stretches groups;
    const QChar* start = sentence.begin();
    for (qsizetype next = size; next < words.size(); next += size) {
        groups.emplace_back(start, words[next].begin());
        start = words[next].begin();
    }
    groups.emplace_back(start, sentence.end());
    return groups;
}

/// Where to cut, preferably between `size / 2` and `size` characters in.
std::size_t denseCut(std::span<const QStringView> characters, std::size_t size)
{
    // Reads the characters on both sides of the cut, so the cut must be at least 1 and below the
    // number of characters.
    const auto isAtDenseLetter = [&](std::size_t cut) {
        return Script::isHanOrKana(characters[cut]) || Script::isHanOrKana(characters[cut - 1]);
    };
    // Searches backwards, so the latest comma in range wins and the part comes out as long as it
    // may.
    for (std::size_t cut = size; cut > size / 2; --cut) {
        if (denseCommas.contains(characters[cut - 1].front()))
            return cut;
    }
    for (std::size_t cut = size; cut > size / 2; --cut) {
        if (isAtDenseLetter(cut))
            return cut;
    }
    // Only spaced words are near, so let the current one end.
    std::size_t cut = size / 2;
    while (cut < characters.size() && !Text::isWhitespace(characters[cut].front()) && !isAtDenseLetter(cut))
        ++cut;
    return cut;
}

Stretches cutDense(QStringView sentence, std::size_t size)
{
    const auto characters = Text::characters(sentence);
    Stretches parts;
    for (std::span rest(characters); !rest.empty();) {
        // The margin of one half avoids a tiny last part. With a size of 100, 150 characters stay
        // whole, while 151 are cut after 100 at the latest when a comma or dense letter is in
        // range.
        const std::size_t cut = rest.size() > size * 3 / 2 ? denseCut(rest, size) : rest.size();
        parts.emplace_back(rest.front().begin(), rest[cut - 1].end());
        rest = rest.subspan(cut);
    }
    return parts;
}

Stretches partsOf(QStringView sentence, qsizetype targetWords)
{
    const qsizetype longest = 2 * targetWords;
    if (const auto words = sentence.split(u' ', Qt::SkipEmptyParts); words.size() > longest)
        return cutAtSpaces(sentence, words, targetWords);
    if (Text::wordCount(sentence) > longest)
        return cutDense(sentence, longest);
    return {sentence};
}

bool takesSpaceAfter(const QString& text)
{
    // The test for empty text must come first, since the others read the last character.
    return !text.isEmpty() && !Script::isHanOrKana(Text::lastCharacter(text)) &&
           !denseSentenceEnds.contains(text.back()) && !denseCommas.contains(text.back());
}

} // namespace

QStringList chunks(const QString& text, qsizetype targetWords, qsizetype minimumToSplit)
{
    if (Text::wordCount(text) <= minimumToSplit)
        return {text};

    QStringList pieces;
    QString current;
    for (const QStringView sentence : sentences(text)) {
        for (const QStringView part : partsOf(sentence, targetWords)) {
            current += part;
            // The check follows each part, so a piece ends with the part that brings it to the
            // target.
            if (Text::wordCount(current) >= targetWords)
                pieces.append(std::exchange(current, {}));
        }
    }
    // A short remainder joins the last piece: with a target of 30, 9 words are added to it and 10
    // stand alone. This has to happen before the trimming, which would remove the whitespace
    // between the two.
    if (!pieces.isEmpty() && Text::wordCount(current) < targetWords / 3)
        pieces.back() += current;
    else
        pieces.append(current);

    for (QString& piece : pieces)
        piece = Text::trimmed(piece);
    pieces.removeAll(QString());
    return pieces;
}

QString join(const QStringList& pieces)
{
    QString text;
    for (const QString& piece : pieces) {
        if (takesSpaceAfter(text))
            text += u' ';
        text += piece;
    }
    return text;
}

} // namespace tolvane::CleanupPieces
