/*
 * Turns text into rows of lit and unlit dots from a fixed glyph table. Text first passes through
 * `normalize`, which folds it to the table's capitals and puts spaces where no glyph exists; the
 * result then goes to `bitmap`, which looks characters up as they are. `canDraw` applies the same
 * folding to the original text and tells beforehand whether a letter or digit would be lost.
 */
#include "Tolvane/Design/Geometry/DotFont.h"

#include "TolvaneCore/Text/Characters.h"

#include <algorithm>

namespace tolvane::DotFont {

namespace {

QString folded(const QString& text)
{
    // Canonical decomposition splits "é" into "e" and a combining accent, which the next step can
    // drop. It leaves "…" whole, so that character still finds its glyph; a compatibility form
    // would turn it into three full stops.
    auto scalars = text.normalized(QString::NormalizationForm_D).toStdU32String();
    std::erase_if(scalars, [](char32_t scalar) { return QChar::category(scalar) == QChar::Mark_NonSpacing; });
    // Changing case can change the length: "ß" folds to "ss" and ends as "SS".
    return QString::fromStdU32String(scalars).toCaseFolded().toUpper();
}

bool hasGlyph(QStringView character)
{
    // Table keys are single UTF-16 units, so a character of several units has no glyph. The size
    // check comes first because `front` needs a non-empty view and would see only the first unit
    // of a longer one.
    return character.size() == 1 && glyphs().contains(character.front().unicode());
}

} // namespace

const std::unordered_map<char16_t, Glyph>& glyphs()
{
    // Built on the first call and kept, so the reference stays valid between calls. Letters are
    // keyed by their capitals only, as `folded` produces them. In "L", six rows of 0b10000 light
    // the left dot and 0b11111 lights the whole foot.
    static const std::unordered_map<char16_t, Glyph> table{
        {u'A', {0b01110, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
        {u'B', {0b11110, 0b10001, 0b10001, 0b11110, 0b10001, 0b10001, 0b11110}},
        {u'C', {0b01110, 0b10001, 0b10000, 0b10000, 0b10000, 0b10001, 0b01110}},
        {u'D', {0b11100, 0b10010, 0b10001, 0b10001, 0b10001, 0b10010, 0b11100}},
        {u'E', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b11111}},
        {u'F', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b10000}},
        {u'G', {0b01110, 0b10001, 0b10000, 0b10111, 0b10001, 0b10001, 0b01111}},
        {u'H', {0b10001, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
        {u'I', {0b01110, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
        {u'J', {0b00111, 0b00010, 0b00010, 0b00010, 0b00010, 0b10010, 0b01100}},
        {u'K', {0b10001, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010, 0b10001}},
        {u'L', {0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b11111}},
        {u'M', {0b10001, 0b11011, 0b10101, 0b10101, 0b10001, 0b10001, 0b10001}},
        {u'N', {0b10001, 0b10001, 0b11001, 0b10101, 0b10011, 0b10001, 0b10001}},
        {u'O', {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
        {u'P', {0b11110, 0b10001, 0b10001, 0b11110, 0b10000, 0b10000, 0b10000}},
        {u'Q', {0b01110, 0b10001, 0b10001, 0b10001, 0b10101, 0b10010, 0b01101}},
        {u'R', {0b11110, 0b10001, 0b10001, 0b11110, 0b10100, 0b10010, 0b10001}},
        {u'S', {0b01111, 0b10000, 0b10000, 0b01110, 0b00001, 0b00001, 0b11110}},
        {u'T', {0b11111, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100}},
        {u'U', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
        {u'V', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01010, 0b00100}},
        {u'W', {0b10001, 0b10001, 0b10001, 0b10101, 0b10101, 0b10101, 0b01010}},
        {u'X', {0b10001, 0b10001, 0b01010, 0b00100, 0b01010, 0b10001, 0b10001}},
        {u'Y', {0b10001, 0b10001, 0b10001, 0b01010, 0b00100, 0b00100, 0b00100}},
        {u'Z', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b11111}},
        {u'0', {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110}},
        {u'1', {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
        {u'2', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}},
        {u'3', {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}},
        {u'4', {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}},
        {u'5', {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}},
        {u'6', {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}},
        {u'7', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}},
        {u'8', {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}},
        {u'9', {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}},
        {u' ', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00000}},
        {u'.', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b01100}},
        {u',', {0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b00100, 0b01000}},
        {u':', {0b00000, 0b01100, 0b01100, 0b00000, 0b01100, 0b01100, 0b00000}},
        {u'!', {0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00000, 0b00100}},
        {u'?', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b00000, 0b00100}},
        {u'-', {0b00000, 0b00000, 0b00000, 0b11111, 0b00000, 0b00000, 0b00000}},
        {u'\'', {0b01100, 0b00100, 0b01000, 0b00000, 0b00000, 0b00000, 0b00000}},
        {u'"', {0b01010, 0b01010, 0b01010, 0b00000, 0b00000, 0b00000, 0b00000}},
        {u'/', {0b00000, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b00000}},
        {u'(', {0b00010, 0b00100, 0b01000, 0b01000, 0b01000, 0b00100, 0b00010}},
        {u')', {0b01000, 0b00100, 0b00010, 0b00010, 0b00010, 0b00100, 0b01000}},
        {u'+', {0b00000, 0b00100, 0b00100, 0b11111, 0b00100, 0b00100, 0b00000}},
        {u'%', {0b11000, 0b11001, 0b00010, 0b00100, 0b01000, 0b10011, 0b00011}},
        {u'·', {0b00000, 0b00000, 0b00000, 0b01100, 0b01100, 0b00000, 0b00000}},
        {u'…', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b10101}},
    };
    return table;
}

QString normalize(const QString& text)
{
    const QString capitals = folded(text);
    QString result;
    // One unit comes out per character, so the size of the result is the number of glyph cells to
    // lay out. Views do not own their text, which is why `capitals` is a named local.
    for (const QStringView character : Text::characters(capitals))
        result += hasGlyph(character) ? character.front() : QChar(u' ');
    return result;
}

bool canDraw(const QString& text)
{
    const QString capitals = folded(text);
    return std::ranges::none_of(Text::characters(capitals), [](QStringView character) {
        // Only letters and numbers count: a missing symbol may become a space, but a Cyrillic "Ж"
        // makes the answer false. An empty text can be drawn.
        return !hasGlyph(character) && (Text::isLetter(character) || Text::isNumber(character));
    });
}

Bitmap bitmap(QStringView characters)
{
    Bitmap rows;
    for (const QChar character : characters) {
        const auto found = glyphs().find(character.unicode());
        // A character without a glyph takes an unlit cell of full width. Lowercase letters land
        // here too, as nothing is folded at this point.
        const Glyph glyph = found == glyphs().end() ? Glyph{} : found->second;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // The spacer goes before every glyph but the first, so n characters give 6n - 1
            // columns, 11 for two, and an empty text gives seven empty rows.
            if (!rows[row].empty())
                rows[row].push_back(false);
            // From bit 4 down to bit 0, left to right: 0b00100 becomes unlit, unlit, lit, unlit,
            // unlit.
            for (int bit = width - 1; bit >= 0; --bit)
                rows[row].push_back(((glyph[row] >> bit) & 1) != 0);
        }
    }
    return rows;
}

} // namespace tolvane::DotFont
