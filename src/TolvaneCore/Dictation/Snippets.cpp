#include "TolvaneCore/Dictation/Snippets.h"

#include "TolvaneCore/Storage/JSONFile.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <algorithm>
#include <set>

namespace tolvane {
namespace {

const Pattern& tokenPattern()
{
    static const Pattern pattern(R"(⟦\d+⟧)");
    return pattern;
}

/// `character` is in lower case and without Romanian diacritics. The Turkish dotted and dotless i count as i too,
/// since a trigger typed with one is said and transcribed with either.
QString anySpellingOf(QStringView character)
{
    if (character == u"a")
        return "[aăâ]";
    if (character == u"i" || character == u"ı")
        return "[iîıİ]";
    if (character == u"s")
        return "[sșş]";
    if (character == u"t")
        return "[tțţ]";
    return Pattern::literal(character.toString());
}

} // namespace

SnippetEngine::SnippetEngine(std::vector<Snippet> snippets)
{
    std::ranges::stable_sort(snippets, std::greater(),
                             [](const Snippet& snippet) { return Text::count(snippet.trigger); });
    for (const Snippet& snippet : snippets) {
        if (auto trigger = triggerRegex(snippet.trigger))
            m_rules.push_back({std::move(*trigger), snippet.expansion});
    }
}

SnippetEngine::Protected SnippetEngine::protect(const QString& text) const
{
    Protected result{text, {}};
    for (const Rule& rule : m_rules) {
        result.text = rule.trigger.replace(result.text, [&](const Pattern::Match&) {
            return result.expansions.emplace(token(std::ssize(result.expansions) + 1), rule.expansion).first->first;
        });
    }
    return result;
}

std::optional<QString> SnippetEngine::restore(const QString& text, const Expansions& expansions)
{
    // In one pass, so that an expansion that looks like a token is not expanded in turn.
    std::set<QString> restored;
    QString result = tokenPattern().replace(text, [&](const Pattern::Match& match) {
        const auto found = expansions.find(match.captured());
        if (found == expansions.end())
            return match.captured();
        restored.insert(found->first);
        return found->second;
    });
    return restored.size() == expansions.size() ? std::optional(std::move(result)) : std::nullopt;
}

QString SnippetEngine::token(qsizetype number)
{
    return tokenStart + QString::number(number) + tokenEnd;
}

QStringList SnippetEngine::tokens(const QString& text)
{
    QStringList found;
    for (const Pattern::Match& match : tokenPattern().matches(text))
        found.append(match.captured());
    return found;
}

std::optional<Pattern> SnippetEngine::triggerRegex(const QString& trigger)
{
    // Lower-casing would turn İ into an i followed by a dot mark, which then had to be spoken too.
    const QString plain = Letters::fold(Letters::canonical(QString(trigger).replace(u'İ', u'i').toLower()));
    QStringList words{QString()};
    for (const QStringView character : Text::characters(plain)) {
        if (Text::isWhitespace(character.front()) || Text::isPunctuation(character))
            words.append(QString());
        else
            words.back() += anySpellingOf(character);
    }
    words.removeAll(QString());
    if (words.isEmpty())
        return std::nullopt;

    // A trigger such as "my e-mail" has to match its own spelling too.
    static const Pattern joiningMark("[-'’]");
    const QString gap = joiningMark.occursIn(trigger) ? R"([-'’\s,.;:!?]+)" : R"([\s,.;:!?]+)";
    // The bracket keeps a numeric trigger out of the tokens made for earlier ones.
    return Pattern(R"((?<![\p{L}\p{N}⟦]))" + words.join(gap) + R"((?![\p{L}\p{N}]))", Qt::CaseInsensitive);
}

QString SnippetEngine::fileURL()
{
    return TolvanePaths::file("snippets.json");
}

std::vector<Snippet> SnippetEngine::load(const QString& path)
{
    return JSONFile::load<std::vector<Snippet>>(path).value_or(std::vector<Snippet>());
}

bool SnippetEngine::save(const std::vector<Snippet>& snippets)
{
    return JSONFile::save(snippets, fileURL());
}

} // namespace tolvane
