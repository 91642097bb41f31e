#pragma once

#include <QWidget>

namespace tolvane::Gallery {

/// Every component in each of its states, in whichever skin the page is given.
[[nodiscard]] QWidget* controlsPage();
[[nodiscard]] QWidget* displaysPage();

} // namespace tolvane::Gallery
