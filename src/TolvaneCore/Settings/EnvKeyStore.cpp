#include "TolvaneCore/Settings/EnvKeyStore.h"

#include "TolvaneCore/Storage/TextFile.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane {
namespace {

QString withoutComment(const QString& value)
{
    return Text::trimmedSpaces(value.left(value.indexOf(u" #")));
}

QString unquoted(const QString& value)
{
    const bool isQuoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\'');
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
            values[Text::trimmedSpaces(line.first(equals))] = unquoted(withoutComment(value));
        }
    }
    return values;
}

std::optional<QString> EnvKeyStore::key(APIKeyName name) const
{
    constexpr auto templatePlaceholder = "...";
    auto key = value(rawValue(name));
    return key == QString(templatePlaceholder) ? std::nullopt : key;
}

std::optional<QString> EnvKeyStore::value(const QString& name) const
{
    const auto entry = m_values.find(name);
    return entry == m_values.end() || entry->second.isEmpty() ? std::nullopt : std::optional(entry->second);
}

} // namespace tolvane
