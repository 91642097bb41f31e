#pragma once

#include <QString>

namespace tolvane {

/// The text field that a keyboard is typing into.
class WordField {
public:
    virtual ~WordField() = default;

    /// As much of the text on each side of the cursor as the field reports.
    [[nodiscard]] virtual QString textBefore() const = 0;
    [[nodiscard]] virtual QString textAfter() const = 0;

    /// Deletes exactly one character, as a reader counts them.
    virtual void deleteBackward() = 0;
    /// Leaves the cursor after the text.
    virtual void insert(const QString& text) = 0;
};

} // namespace tolvane
