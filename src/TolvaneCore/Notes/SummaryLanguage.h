#pragma once

#include "TolvaneCore/Settings/SpokenLanguages.h"

#include <optional>

/// The built-in prompts are in Romanian. These get a summary written in the reader's language all the same.
namespace tolvane::SummaryLanguage {

/// What a prompt calls the language; the code itself when it has no name.
[[nodiscard]] QString englishName(const QString& code);

/// The block to append to a system prompt; empty for Romanian, for English and for no language.
[[nodiscard]] QString rule(const std::optional<QString>& code);

/// For someone who speaks only Romanian and English: whether more than half of what they said is English.
[[nodiscard]] bool isEnglish(const QStringList& texts, const SpokenLanguages& spoken);

/// For someone who speaks no Romanian: which of their languages, or English, `text` is in.
[[nodiscard]] std::optional<QString> dominant(const QString& text, const SpokenLanguages& spoken);

/// The system prompt for a dictation digest in this language.
[[nodiscard]] QString digestPrompt(const QString& code);

} // namespace tolvane::SummaryLanguage
