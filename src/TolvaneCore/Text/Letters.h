#pragma once

#include <QString>

/// Romanian spelling. To compare words without their diacritics, fold their canonical forms.
namespace tolvane::Letters {

/// Precomposed, with a comma below s and t where the text has a cedilla.
[[nodiscard]] QString canonical(const QString& text);

/// Takes the marks off ă, â, î, ș and ț, unit for unit. Capitals and cedillas stay as they are.
[[nodiscard]] QString fold(QString text);
[[nodiscard]] char16_t fold(char16_t unit);

[[nodiscard]] bool isDiacritic(char16_t unit);

/// A character's first UTF-16 unit, or 0.
[[nodiscard]] char16_t unit(QStringView character);

/// The keyboard key that types a letter.
[[nodiscard]] QString key(QStringView character);

} // namespace tolvane::Letters
