#pragma once

#include "TolvaneCore/Dictation/PersonalDictionary.h"
#include "TolvaneCore/Settings/DictationStyle.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"

#include <QString>

/// The last pass over every text that leaves cleanup or command mode. It mends what a language model cannot be
/// relied on for: comma-below letters, no wrapping quotes, no long dashes, the user's spellings, tidy spacing.
namespace tolvane::PostProcessor {

/// What becomes of white space at the start of a line. In dictation it is noise; in a selection it may be code.
enum class Indentation { strip, keep };

[[nodiscard]] QString apply(const QString& text, DictationStyle style, const PersonalDictionary& dictionary,
                            const SpokenLanguages& languages, Indentation indentation = Indentation::strip);

[[nodiscard]] QString fixCedillas(QString text);
/// Removes one pair of quotes around the whole text, unless more of them stand inside it.
[[nodiscard]] QString stripWrappingQuotes(const QString& text);
/// A long dash becomes a hyphen in a range or a list, nothing before punctuation, and a comma elsewhere.
[[nodiscard]] QString replaceLongDashes(QString text);
[[nodiscard]] QString normalizeSpacing(QString text, const SpokenLanguages& languages,
                                       Indentation indentation = Indentation::strip);
/// An ellipsis stays.
[[nodiscard]] QString dropFinalPeriod(const QString& text);

} // namespace tolvane::PostProcessor
