#include "Tolvane/Design/Paint/Fonts.h"

#include <algorithm>

namespace tolvane::Fonts {

namespace {

QFont make(const QString& family, QFont::StyleHint fallback, double size, QFont::Weight weight)
{
    QFont font(family);
    // Coloured fringes would show on translucent glass, and full hinting spoils the spacing.
    font.setStyleHint(fallback, QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(std::max(qRound(size), 1));
    font.setWeight(weight);
    return font;
}

} // namespace

QFont system(double size, QFont::Weight weight)
{
    return make("Inter", QFont::SansSerif, size, weight);
}

QFont monospaced(double size, QFont::Weight weight)
{
    return make("DejaVu Sans Mono", QFont::Monospace, size, weight);
}

} // namespace tolvane::Fonts
