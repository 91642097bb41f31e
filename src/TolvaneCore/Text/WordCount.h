#pragma once

#include <QStringView>

namespace tolvane::Text {

/// The one word count, for statistics and thresholds alike. Punctuation alone is no word, and two Han or Kana
/// letters make one.
[[nodiscard]] qsizetype wordCount(QStringView text);

} // namespace tolvane::Text
