/*
 * Turns a shortcut into display text, decides which key combinations may be used, and converts
 * shortcuts to and from JSON. The instance methods first ask which form is held: a key is handled
 * here, while a lone modifier goes to the free functions for `HotkeyKey`. `key` stores what it is
 * given, so a caller must use `isAllowed` and `label` itself beforehand.
 */
#include "TolvaneCore/Settings/Shortcut.h"

#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Whitespace.h"

#include <algorithm>
#include <map>

namespace tolvane {
namespace {

std::optional<QString> fixedLabel(qint64 code)
{
    static const std::map<qint64, const char*> labels{
        {49, "Space"}, {36, "Return"}, {48, "Tab"}, {51, "Backspace"}, {117, "Delete"}, {53, "Esc"},   {123, "←"},
        {124, "→"},    {125, "↓"},     {126, "↑"},  {115, "Home"},     {119, "End"},    {116, "PgUp"}, {121, "PgDn"},
    };
    if (const auto label = labels.find(code); label != labels.end())
        return label->second;
    const auto& functionKeys = Shortcut::functionKeyCodes;
    // A code's position in the array is its F number, so the array's order matters: 99 stands at
    // index 2 and gives "F3".
    if (const auto* key = std::ranges::find(functionKeys, code); key != functionKeys.end())
        return "F" + QString::number(key - functionKeys.begin() + 1);
    return std::nullopt;
}

QString chord(const Shortcut::Key& key)
{
    const QString modifiers = Shortcut::modifierSymbols(key.modifiers);
    return modifiers.isEmpty() ? key.label : modifiers + u'+' + key.label;
}

} // namespace

Shortcut Shortcut::key(qint64 code, quint64 modifiers, QString label)
{
    return Shortcut(Key{code, modifiers, std::move(label)});
}

QString Shortcut::displayName() const
{
    return asKey() ? chord(*asKey()) : tolvane::displayName(*asModifier());
}

QString Shortcut::symbol() const
{
    constexpr int longestLabel = 3;
    // A label over three characters is left out and only the modifiers are drawn: Ctrl with "Tab"
    // gives "Ctrl+Tab", but Ctrl with "Space" gives "Ctrl". F1 to F20 fit within the limit, so a
    // function key without modifiers still has a symbol.
    if (const Key* key = asKey())
        return Text::count(key->label) <= longestLabel ? chord(*key) : modifierSymbols(key->modifiers);
    return tolvane::symbol(*asModifier());
}

QString Shortcut::caption() const
{
    return asKey() ? asKey()->label.toLower() : tolvane::caption(*asModifier());
}

QString Shortcut::modifierSymbols(quint64 flags)
{
    // The order here is the order in the text, whatever the bit values: 0x60000 gives
    // "Ctrl+Shift". Bits outside these four are ignored.
    constexpr std::pair<quint64, const char*> modifiers[]{{Modifier::control, "Ctrl"},
                                                          {Modifier::option, "Alt"},
                                                          {Modifier::shift, "Shift"},
                                                          {Modifier::command, "Super"}};
    QStringList names;
    for (const auto& [bit, name] : modifiers) {
        if (flags & bit)
            names.append(name);
    }
    return names.join(u'+');
}

bool Shortcut::isAllowed(qint64 code, quint64 modifiers)
{
    // Shift alone is not enough, since Shift with a letter is ordinary typing. Shift with F5 is
    // still allowed, through the function key test.
    return (modifiers & (Modifier::control | Modifier::option | Modifier::command)) != 0 ||
           std::ranges::find(functionKeyCodes, code) != functionKeyCodes.end();
}

QString Shortcut::label(qint64 keyCode, const QString& characters)
{
    // Fixed names come first because the characters of keys such as Space would be trimmed to
    // nothing. A key that has neither, say code 200, becomes "key 200".
    if (const auto fixed = fixedLabel(keyCode))
        return *fixed;
    const QString typed = Text::trimmed(characters).toUpper();
    return typed.isEmpty() ? "key " + QString::number(keyCode) : typed;
}

QJsonValue Shortcut::toJson() const
{
    if (const Key* key = asKey())
        return QJsonObject{{"key", Json::encode(*key)}};
    // The modifier is wrapped in "_0" but the key's fields are not. `fromJson` expects exactly
    // this shape, so the two must change together.
    return QJsonObject{{"modifier", QJsonObject{{"_0", Json::encode(*asModifier())}}}};
}

Shortcut Shortcut::fromJson(const QJsonValue& json)
{
    const auto [name, fields] = Json::decodeCase(json, {"modifier", "key"});
    return name == "key" ? Shortcut(Json::decode<Key>(fields)) : Shortcut(Json::decode<HotkeyKey>(fields["_0"]));
}

} // namespace tolvane
