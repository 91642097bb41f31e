#include "TolvaneCore/Dictation/CorrectionLearner.h"

#include "TolvaneCore/Dictation/PostProcessor.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/EditDistance.h"
#include "TolvaneCore/Text/Pattern.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <algorithm>

namespace tolvane::CorrectionLearner {
namespace {

/// These bound the alignment's table.
constexpr qsizetype mostInsertedWords = 400;
constexpr qsizetype mostObservedWords = 800;
/// A longer change is a rewording.
constexpr qsizetype mostCorrectedWords = 3;

/// A word that both texts share, by its index in each.
struct Anchor {
    qsizetype inserted = 0;
    qsizetype observed = 0;
};

QStringList tokens(const QString& text)
{
    static const Pattern marksAtEnds(R"(^[\p{P}\p{S}]+|[\p{P}\p{S}]+$)");
    QStringList words;
    for (const QString& piece : Text::words(Text::composed(text))) {
        if (const QString word = marksAtEnds.replace(piece, QString()); !word.isEmpty())
            words.append(word);
    }
    return words;
}

/// The longest common subsequence. Ties skip the inserted word.
std::vector<Anchor> alignment(const QStringList& inserted, const QStringList& observed)
{
    std::vector common(inserted.size() + 1, std::vector<int>(observed.size() + 1));
    for (qsizetype i = inserted.size() - 1; i >= 0; --i) {
        for (qsizetype j = observed.size() - 1; j >= 0; --j)
            common[i][j] =
                inserted[i] == observed[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
    std::vector<Anchor> anchors;
    for (qsizetype i = 0, j = 0; i < inserted.size() && j < observed.size();) {
        if (inserted[i] == observed[j])
            anchors.push_back({i++, j++});
        else if (common[i + 1][j] < common[i][j + 1])
            ++j;
        else
            ++i;
    }
    return anchors;
}

QStringList between(const QStringList& words, qsizetype after, qsizetype before)
{
    const qsizetype start = std::max<qsizetype>(after + 1, 0);
    const qsizetype end = std::min(before, words.size());
    return start < end ? words.sliced(start, end - start) : QStringList();
}

bool onlyDeletesWords(const QStringList& heard, const QStringList& written)
{
    qsizetype found = 0;
    for (const QString& word : heard) {
        if (found < written.size() && word.toLower() == written[found].toLower())
            ++found;
    }
    return written.size() < heard.size() && found == written.size();
}

/// Whether at most half of the longer text has to change.
bool similar(const QString& heard, const QString& written)
{
    const QString lowerHeard = heard.toLower();
    const QString lowerWritten = written.toLower();
    const auto from = Text::characters(lowerHeard);
    const auto to = Text::characters(lowerWritten);
    return 2 * Text::editDistance(from, to) <= std::max(std::ssize(from), std::ssize(to));
}

std::optional<Correction> respelling(const QStringList& heard, const QStringList& written, bool keepsCedillas)
{
    if (heard.isEmpty() || written.isEmpty() || std::max(heard.size(), written.size()) > mostCorrectedWords ||
        onlyDeletesWords(heard, written))
        return std::nullopt;
    Correction correction{heard.join(u' '), written.join(u' ')};
    if (!keepsCedillas)
        correction.written = PostProcessor::fixCedillas(correction.written);
    const bool hasLetter = std::ranges::any_of(Text::characters(correction.written), Text::isLetter);
    if (!hasLetter || correction.written == correction.heard || !similar(correction.heard, correction.written))
        return std::nullopt;
    return correction;
}

/// Whether `written` is other text, a punctuation mark and then `word`.
bool isJoinedAfter(const QString& written, const QString& word)
{
    const qsizetype mark = written.size() - word.size() - 1;
    return mark >= 0 && written.endsWith(word, Qt::CaseInsensitive) && written[mark].isPunct();
}

/// Whether `written` is `word`, a punctuation mark and then other text.
bool isJoinedBefore(const QString& written, const QString& word)
{
    return written.size() > word.size() + 1 && written.startsWith(word, Qt::CaseInsensitive) &&
           written[word.size()].isPunct();
}

} // namespace

std::vector<Correction> corrections(const QString& inserted, const QString& observed, bool keepsCedillas)
{
    const QStringList before = tokens(inserted);
    const QStringList after = tokens(observed);
    if (before.isEmpty() || before.size() > mostInsertedWords || after.size() > mostObservedWords)
        return {};
    std::vector<Anchor> anchors = alignment(before, after);
    if (2 * std::ssize(anchors) < before.size())
        return {};

    // The outer gaps span as many observed words as inserted ones, so that the field's other text is left out.
    Anchor previous{-1, anchors.front().observed - anchors.front().inserted - 1};
    anchors.push_back({before.size(), anchors.back().observed + before.size() - anchors.back().inserted});

    std::vector<Correction> found;
    for (const Anchor& anchor : anchors) {
        const auto correction = respelling(between(before, previous.inserted, anchor.inserted),
                                           between(after, previous.observed, anchor.observed), keepsCedillas);
        // A capital at the very start depends on what stands before it, and says nothing about the word. Nor does
        // the field's own text where it runs into the first or the last word across a punctuation mark, as when a
        // dictation is added right after the previous one's full stop.
        const bool atStart = previous.inserted < 0;
        const bool atEnd = anchor.inserted == before.size();
        const bool isContext =
            correction && ((atStart && (correction->heard.toLower() == correction->written.toLower() ||
                                        isJoinedAfter(correction->written, correction->heard))) ||
                           (atEnd && isJoinedBefore(correction->written, correction->heard)));
        if (correction && !isContext)
            found.push_back(*correction);
        previous = anchor;
    }
    return found;
}

bool worthLearning(const Correction& correction, const std::function<bool(const QString&)>& isKnownWord)
{
    return std::ranges::any_of(tokens(correction.written),
                               [&](const QString& word) { return !isKnownWord(word.toLower()); });
}

} // namespace tolvane::CorrectionLearner
