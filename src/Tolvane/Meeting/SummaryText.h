#pragma once

#include "Tolvane/Design/Displays/Label.h"

namespace tolvane {

/// A summary's Markdown, line by line and selectable as a whole. Only headings and inline styles show: a summary comes
/// from outside, so its HTML stays text, and no link or image in it is ever followed.
class SummaryText : public Label {
public:
    explicit SummaryText(const QString& markdown);
};

} // namespace tolvane
