#pragma once

#include <QWidget>

namespace tolvane {

/// Makes Tab go through `root` in the order of its layouts. Left alone, Qt follows the order in which widgets were
/// made, which is wrong wherever rows come and go.
void orderTabsByLayout(QWidget* root);

} // namespace tolvane
