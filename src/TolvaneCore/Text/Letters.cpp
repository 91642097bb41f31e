/*
 * Maps letters one UTF-16 unit at a time, so a text keeps its length. Whole texts go through
 * mapUnits, and key runs the same maps on one character. fold knows only the comma forms, so a
 * cedilla letter must pass commaForm first.
 */
#include "TolvaneCore/Text/Letters.h"

#include "TolvaneCore/Text/Unicode.h"

namespace tolvane::Letters {
namespace {

char16_t commaForm(char16_t unit)
{
    switch (unit) {
    case u'ş': return u'ș';
    case u'ţ': return u'ț';
    case u'Ş': return u'Ș';
    case u'Ţ': return u'Ț';
    default: return unit;
    }
}

char16_t foreignBase(char16_t unit)
{
    constexpr QStringView accented = u"àáäéèêëíìïóòôöúùûüçćčñśš";
    constexpr QStringView base = u"aaaeeeeiiioooouuuucccnss";
    static_assert(accented.size() == base.size());
    const qsizetype index = unit < 0x80 ? -1 : accented.indexOf(unit);
    return index < 0 ? unit : base[index].unicode();
}

QString mapUnits(QString text, char16_t (*map)(char16_t))
{
    // Writing only where something changes leaves most texts shared.
    for (qsizetype index = 0; index < text.size(); ++index) {
        const char16_t unit = text.at(index).unicode();
        if (const char16_t mapped = map(unit); mapped != unit)
            text[index] = mapped;
    }
    return text;
}

} // namespace

QString canonical(const QString& text)
{
    // Composing comes first: an s followed by a combining cedilla becomes the one unit that
    // commaForm knows only then.
    return mapUnits(Text::composed(text), commaForm);
}

QString fold(QString text)
{
    return mapUnits(std::move(text), fold);
}

char16_t fold(char16_t unit)
{
    switch (unit) {
    case u'ă':
    case u'â': return u'a';
    case u'î': return u'i';
    case u'ș': return u's';
    case u'ț': return u't';
    default: return unit;
    }
}

bool isDiacritic(char16_t unit)
{
    return fold(unit) != unit;
}

char16_t unit(QStringView character)
{
    return character.isEmpty() ? 0 : character.front().unicode();
}

QString key(QStringView character)
{
    // ţ becomes ț and then t; é passes the first two steps unchanged and becomes e. An empty
    // character gives a string of one null character.
    const QChar base = foreignBase(fold(commaForm(unit(character))));
    return base.isSurrogate() ? character.toString() : QString(base);
}

} // namespace tolvane::Letters
