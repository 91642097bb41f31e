#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tolvane::Text {

/// Normalisation form C. Texts used as keys go through this, so that equivalent spellings meet.
[[nodiscard]] QString composed(const QString& text);

/// Canonical equivalence: "ă" equals "a" followed by a combining breve.
[[nodiscard]] bool equal(const QString& left, const QString& right);
[[nodiscard]] bool equalIgnoringCase(const QString& left, const QString& right);

/// An empty `part` is found nowhere.
[[nodiscard]] bool containsIgnoringCase(const QString& text, const QString& part);

/// Nothing when `bytes` is not valid UTF-8.
[[nodiscard]] std::optional<QString> fromUtf8(QByteArrayView bytes);

} // namespace tolvane::Text
