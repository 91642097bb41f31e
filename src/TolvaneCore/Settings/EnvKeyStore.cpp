/*
 * Loads secrets once from a file and the process environment into a map that the lookups then
 * read. `load` picks the file, has `parse` turn its lines into names and values, and lets
 * environment variables overwrite them. Empty values may sit in the map, but `value` reports them
 * as absent.
 */
#include "TolvaneCore/Settings/EnvKeyStore.h"

#include "TolvaneCore/Storage/TextFile.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane {
namespace {

QString withoutComment(const QString& value)
{
    // Without a " #" the index is -1, for which `left` returns the whole string. The space is
    // required, so "abc#1" stays intact.
    return Text::trimmedSpaces(value.left(value.indexOf(u" #")));
}

bool isQuote(QChar character)
{
    return character == u'"' || character == u'\'';
}

/// What lies between the quotes of a value written as "…" or '…', followed by nothing or by a comment.
std::optional<QString> quoted(const QString& value)
{
    if (value.isEmpty() || !isQuote(value.front()))
        return std::nullopt;
    const qsizetype closing = value.indexOf(value.front(), 1);
    if (closing < 0)
        return std::nullopt;
    // Other text after the closing quote means that this is no quoted value, and `parse` then
    // treats it as a bare one.
    if (!withoutComment(value.sliced(closing + 1)).isEmpty())
        return std::nullopt;
    return value.sliced(1, closing - 1);
}

QString unquoted(const QString& value)
{
    // Catches what `quoted` turns down but still begins and ends with the same quote: `"a"b"`
    // gives `a"b`. The size check keeps a lone quote from serving as both ends.
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && isQuote(value.front());
    return isQuoted ? value.sliced(1, value.size() - 2) : value;
}

} // namespace

EnvKeyStore EnvKeyStore::load(const std::optional<QString>& envFile)
{
    auto text = envFile ? readTextFile(*envFile) : std::nullopt;
    if (!text)
        text = readTextFile(".env.local");
    Values values = parse(text.value_or(QString()));

    const auto takeFromEnvironment = [&](const QString& name) {
        // A variable that is set but empty leaves the file's value in place.
        if (const QString value = qEnvironmentVariable(qPrintable(name)); !value.isEmpty())
            values[name] = value;
    };
    for (const APIKeyName name : allCases<APIKeyName>())
        takeFromEnvironment(rawValue(name));
    takeFromEnvironment(inviteCodeAccount);
    return EnvKeyStore(std::move(values));
}

EnvKeyStore::Values EnvKeyStore::parse(const QString& text)
{
    constexpr QStringView exportPrefix = u"export ";
    Values values;
    for (const QString& raw : Text::lines(text)) {
        QString line = Text::trimmedSpaces(raw);
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(exportPrefix))
            line.remove(0, exportPrefix.size());
        if (const qsizetype equals = line.indexOf(u'='); equals >= 0) {
            const QString value = Text::trimmedSpaces(line.sliced(equals + 1));
            // Quotes are tried first because a " #" between them belongs to the value: `"a #b" #
            // note` gives `a #b`. A later line with the same name replaces the earlier one.
            values[Text::trimmedSpaces(line.first(equals))] = quoted(value).value_or(unquoted(withoutComment(value)));
        }
    }
    return values;
}

std::optional<QString> EnvKeyStore::key(APIKeyName name) const
{
    constexpr auto templatePlaceholder = "...";
    auto key = value(rawValue(name));
    // A value left at the template's "..." counts as no key.
    return key == QString(templatePlaceholder) ? std::nullopt : key;
}

std::optional<QString> EnvKeyStore::value(const QString& name) const
{
    const auto entry = m_values.find(name);
    return entry == m_values.end() || entry->second.isEmpty() ? std::nullopt : std::optional(entry->second);
}

} // namespace tolvane
