#pragma once

#include "TolvanePlatform/Desktop/Input/FrontApp.h"

#include <memory>

namespace tolvane {

/// A control in another application. Each call waits for that application, within a limit, and a failure is a "no".
class AccessibleElement {
public:
    enum class Role { other, password, terminal };

    enum class Edit {
        accepted,
        refused,
        /// The application was asked and did not answer. It may still make the change when it wakes.
        unanswered,
    };

    virtual ~AccessibleElement() = default;

    [[nodiscard]] virtual Role role() const = 0;

    /// Its whole text.
    [[nodiscard]] virtual std::optional<QString> value() = 0;
    [[nodiscard]] virtual std::optional<QString> selectedText() = 0;
    /// Where in `value` the selection starts, or the caret stands, in UTF-16 units.
    [[nodiscard]] virtual std::optional<qsizetype> caretIn(const QString& value) = 0;

    /// Puts `text` in place of the selection, or at the caret, and leaves the caret after it.
    [[nodiscard]] virtual Edit replaceSelection(const QString& text) = 0;
};

/// What applications tell assistive programs. Many tell nothing. Never use it on the main thread.
class Accessibility {
public:
    virtual ~Accessibility() = default;

    /// The control that has the keyboard, or null. `front` says where to look for it.
    [[nodiscard]] virtual std::shared_ptr<AccessibleElement> focusedElement(const std::optional<FrontApp>& front) = 0;
};

} // namespace tolvane
