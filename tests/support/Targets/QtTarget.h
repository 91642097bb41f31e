#pragma once

#include "support/Targets/TargetWindow.h"

#include <QJsonObject>

namespace tolvane {

/// A Qt window with a menu bar and one field. Tests that use it declare `NEEDS tests.tools.target`.
class QtTarget : public TargetWindow {
public:
    enum class Field { text, line, password };

    struct Options {
        Field field = Field::text;
        /// "Google-chrome" makes it an application that only gets pastes.
        QString windowClass = "Target";
        /// Whether it shows itself on the accessibility bus, which must be running then.
        bool isAccessible = false;
    };

    explicit QtTarget(const Options& options);

    /// These wait for the window to catch up with the keys sent to it.
    [[nodiscard]] QString text() { return request("state")["text"].toString(); }
    [[nodiscard]] bool menuHasFocus() { return request("state")["menuHasFocus"].toBool(); }

    /// Puts "<b>rich</b>" on the clipboard as HTML, "rich" as text, and a megabyte as "application/x-large".
    void copyRichContents() { request("copy"); }

private:
    QJsonObject request(const QByteArray& command);
};

} // namespace tolvane
