/*
 * Keeps a typed dictation in step with its changing transcript by replacing only what follows the
 * common beginning. The text last typed is the state: each update compares against it and then
 * overwrites it, so the caller must carry out every edit returned.
 */
#include "TolvaneCore/Dictation/LiveInsertion.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Unicode.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <algorithm>

namespace tolvane {
namespace {

bool isWhitespace(QStringView character)
{
    return Text::isWhitespace(character.front());
}

bool endsWith(const QString& text, const QString& tail)
{
    // An empty tail matches any text.
    return Text::equal(Text::suffix(text, Text::count(tail)), tail);
}

// Both sides are composed first, so an accented letter equals the same letter written with a
// combining mark. The result counts characters, not code units.
qsizetype commonCharacters(const QString& left, const QString& right)
{
    const QString composedLeft = Text::composed(left);
    const QString composedRight = Text::composed(right);
    const auto ours = Text::characters(composedLeft);
    const auto theirs = Text::characters(composedRight);
    return std::ranges::mismatch(ours, theirs).in1 - ours.begin();
}

} // namespace

LiveInsertion::LiveInsertion(QStringView before)
    : m_prefix(before.isEmpty() || isWhitespace(Text::lastCharacter(before)) ? "" : " ")
{}

std::optional<LiveInsertion::Edit> LiveInsertion::update(const QString& partial)
{
    // An empty partial drops the leading space too, so the whole insertion is taken back.
    const QString target = partial.isEmpty() ? QString() : m_prefix + partial;
    if (Text::equal(target, m_inserted))
        return std::nullopt;
    const qsizetype common = commonCharacters(m_inserted, target);
    Edit edit{Text::count(m_inserted) - common, Text::dropFirst(target, common)};
    m_inserted = target;
    return edit;
}

bool LiveInsertion::stillAtEnd(const QString& text) const
{
    // The empty field is ruled out because any text ends with an empty one.
    return endsWith(text, m_inserted) || (!text.isEmpty() && endsWith(m_inserted, text));
}

LiveInsertion::Parts LiveInsertion::parts(const QString& text)
{
    constexpr std::size_t longestUnsplit = 40;
    const auto characters = Text::characters(text);
    if (characters.size() <= longestUnsplit)
        return {text, std::nullopt};
    // The search skips the last character, so a trailing space never leaves an empty last part.
    const auto space = std::find_if(std::next(characters.rbegin()), characters.rend(), isWhitespace);
    if (space == characters.rend())
        return {text, std::nullopt};
    // The split falls behind the space, which stays with the first part.
    const qsizetype split = space->end() - text.constData();
    return {text.first(split), text.sliced(split)};
}

} // namespace tolvane
