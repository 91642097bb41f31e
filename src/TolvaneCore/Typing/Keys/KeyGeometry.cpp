/*
 * Computes the centres of the letter keys from the keyboard's width, and scores how well a tap
 * fits a letter by its distance from that letter's centre. The spread grows with the key pitch, so
 * the same miss in points costs less on a wider keyboard.
 */
#include "TolvaneCore/Typing/Keys/KeyGeometry.h"

#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Letters.h"
#include "TolvaneCore/Text/Unicode.h"

#include <cmath>

namespace tolvane {

KeyGeometry KeyGeometry::qwerty(float width)
{
    constexpr float margins = 13.4F;
    constexpr float gap = 6.2F;
    constexpr float gapsInTopRow = 55.8F;
    constexpr float keysInTopRow = 10;
    constexpr float topRowY = 22.5F;
    constexpr float rowPitch = 56;
    constexpr float sigmaInPitches = 0.55F;

    // A width of 390 leaves 320.8 for ten keys, so each is 32.08 wide and the pitch is 38.28.
    const float keyWidth = (width - margins - gapsInTopRow) / keysInTopRow;
    const float pitch = keyWidth + gap;
    KeyGeometry geometry{.sigma = pitch * sigmaInPitches};
    float y = topRowY;
    for (const QStringView row : {u"qwertyuiop", u"asdfghjkl", u"zxcvbnm"}) {
        const auto count = static_cast<float>(row.size());
        // Centres the row: at width 390, nine keys and eight gaps take 338.32, which leaves 25.84
        // on each side.
        const float inset = (width - (keyWidth * count + (count - 1) * gap)) * 0.5F;
        for (qsizetype column = 0; column < row.size(); ++column)
            geometry.keys[row[column]] = {keyWidth * 0.5F + (inset + pitch * static_cast<float>(column)), y};
        y += rowPitch;
    }
    return geometry;
}

// The exponent of a normal density without its constant term: 0 at the centre, -0.5 at one sigma,
// -2 at two.
float KeyGeometry::logScore(const QString& letter, const Tap& tap) const
{
    const QString typed = Text::firstCharacter(tap.letter.toLower()).toString();
    const QString typedKey = Letters::key(typed);
    const auto key = keys.find(letter);
    if (!tap.hasPosition() || key == keys.end() || !keys.contains(typedKey))
        return typedKey == letter || Text::equal(typed, letter) ? 0 : worstScore;

    // Unlike std::max, this also floors the NaN that a sigma of 0 can give.
    return std::fmax(-key->second.squaredDistanceTo({tap.x, tap.y}) / (sigma * (sigma + sigma)), worstScore);
}

} // namespace tolvane
