#pragma once

#include "support/Base/Program.h"

#include <memory>

namespace tolvane {

/// The private desktop's clipboard, as another application sees it.
class UserClipboard {
public:
    /// Returns once the clipboard holds `data`, which is served for as long as this object lives.
    void copy(const QByteArray& data, const QString& form = "UTF8_STRING");

    /// Empty when there is nothing in that form.
    [[nodiscard]] static QByteArray contents(const QString& form = "UTF8_STRING");

private:
    std::unique_ptr<Program> m_owner;
};

} // namespace tolvane
