/*
 * Holds the fixed colours of a light look as compile-time constants, each with three components
 * between 0 and 1.
 */
#pragma once

#include "Tolvane/Design/Geometry/GlassColor.h"

/// The colours of the light instrument look.
namespace tolvane::Theme {

inline constexpr GlassColor ink{0.067, 0.067, 0.075};
inline constexpr GlassColor paper{0.957, 0.957, 0.949};
// Lies between paper and card in lightness: 0.957, 0.969 and 1 in the first component.
inline constexpr GlassColor panel{0.969, 0.969, 0.961};
inline constexpr GlassColor card{1, 1, 1};
inline constexpr GlassColor alu{0.886, 0.886, 0.894};
inline constexpr GlassColor aluEdge{0.788, 0.788, 0.804};
inline constexpr GlassColor hairline{0.871, 0.871, 0.882};
inline constexpr GlassColor display{0.047, 0.047, 0.051};
inline constexpr GlassColor muted{0.42, 0.42, 0.44};
inline constexpr GlassColor faint{0.604, 0.604, 0.627};
inline constexpr GlassColor rec{1, 0.29, 0.071};
inline constexpr GlassColor recDeep{0.761, 0.2, 0.039};
// Also the focus ring on light backgrounds in Surfaces.cpp, so a change shows there too.
inline constexpr GlassColor cmd{0.239, 0.388, 1};
inline constexpr GlassColor cmdDot{0.561, 0.651, 1};
inline constexpr GlassColor ledOff{0.29, 0.29, 0.31};

} // namespace tolvane::Theme
