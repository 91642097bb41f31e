#pragma once

#include <QStringList>

#include <cstdint>

/// How the typing engine cuts, spells and keys words.
namespace tolvane::Spelling {

/// The spelling that the word tables and the user's own words are kept in: lower case and canonical.
[[nodiscard]] QString lookupForm(const QString& text);

/// A letter, a hyphen or a straight apostrophe.
[[nodiscard]] bool isWordCharacter(QStringView character);

/// The longest stretches of `text` in which every character `belongs`.
[[nodiscard]] QStringList runs(QStringView text, bool (*belongs)(QStringView));

/// The key of a word pair in the shipped and the learned tables. The words are taken as they are spelled.
[[nodiscard]] std::uint64_t pairKey(const QString& first, const QString& second);

} // namespace tolvane::Spelling
