#pragma once

#include <QString>

#include <optional>

namespace tolvane {

/// The application whose window has the keyboard.
struct FrontApp {
    /// Terminals have keys of their own for pasting, and Ctrl+C interrupts what runs in them.
    enum class Terminal { none, pastesClipboard, pastesPrimary };

    std::optional<QString> bundleID;
    std::optional<QString> name;
    /// 0 when the window does not say.
    qint32 pid = 0;
    std::optional<QString> windowTitle;
    quint32 window = 0;
    Terminal terminal = Terminal::none;

    /// What a window's class tells: all but the process, the title and the window. A known application gets the
    /// identifier that settings know it or its kind by, and any other keeps its class.
    [[nodiscard]] static FrontApp ofWindowClass(const QString& windowClass);

    bool operator==(const FrontApp&) const = default;
};

} // namespace tolvane
