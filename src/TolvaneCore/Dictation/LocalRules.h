#pragma once

#include "TolvaneCore/Settings/DictationStyle.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"

#include <QString>

/// Cleanup without a language model: all that a short take gets, and what any take falls back on.
namespace tolvane::LocalRules {

/// Removes fillers, obeys spoken punctuation and, as far as the style wants them, adds capitals and a full stop.
[[nodiscard]] QString apply(const QString& text, DictationStyle style, const SpokenLanguages& languages);

/// Turns "new line", "semnul întrebării" and their like into what they name.
[[nodiscard]] QString applyVoiceCommands(QString text);
[[nodiscard]] QString capitalizeSentences(const QString& text, const SpokenLanguages& languages);
/// Adds the full stop of the text's script, unless the text is empty or a mark or a line break already closes it.
[[nodiscard]] QString closeSentence(const QString& text);

} // namespace tolvane::LocalRules
