#pragma once

#include <QCoreApplication>
#include <QString>

namespace tolvane {

/// The translation of a user-visible English text, or that text where there is none.
[[nodiscard]] inline QString localized(const char* english)
{
    return QCoreApplication::translate("Tolvane", english);
}

} // namespace tolvane
