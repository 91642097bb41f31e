#pragma once

#include <QString>

namespace tolvane::PromptLoader {

/// The prompt file of this name. A copy in the data directory takes the place of the installed one. When no file
/// with text in it is found, which is logged, a one-line cleanup prompt stands in.
[[nodiscard]] QString load(const QString& name);

} // namespace tolvane::PromptLoader
