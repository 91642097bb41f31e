#pragma once

#include "TolvanePlatform/Desktop/Input/Accessibility.h"

namespace tolvane::AtSpi {

/// Returns at once, and joins the accessibility bus in the background. A bus that is missing or goes away is looked
/// for again when it is next needed.
[[nodiscard]] std::shared_ptr<Accessibility> openAccessibility();

} // namespace tolvane::AtSpi
