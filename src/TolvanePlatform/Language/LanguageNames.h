#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace tolvane {

/// What speakers of `locale` call the language with this code; nothing for a code they have no name for.
[[nodiscard]] std::optional<QString> languageName(const QString& code, const QLocale& locale);

/// The languages the user has set for this desktop, most preferred first.
[[nodiscard]] QStringList preferredLanguages();

} // namespace tolvane
