#pragma once

#include <QStringList>

#include <optional>

namespace tolvane {

/// The code of the language that most of `text` is in, among `candidates` if there are any; nothing when it cannot
/// be told. Chinese is "zh-Hans" or "zh-Hant".
[[nodiscard]] std::optional<QString> guessLanguage(const QString& text, const QStringList& candidates = {});

} // namespace tolvane
