#pragma once

#include "TolvanePlatform/Desktop/Input/Accessibility.h"

#include <mutex>

namespace tolvane {

/// A text field in memory. Its text is for any thread; set the public fields before the code under test runs.
class FakeField final : public AccessibleElement {
public:
    /// Leaves the caret at the end.
    void setText(const QString& text);
    void select(qsizetype start, qsizetype length);
    /// What the user's keys do, whatever the field says to accessibility.
    void type(const QString& text);
    [[nodiscard]] QString text() const;

    Role role() const override { return kind; }
    std::optional<QString> value() override;
    std::optional<QString> selectedText() override;
    std::optional<qsizetype> caretIn(const QString& value) override;
    Edit replaceSelection(const QString& text) override;

    Role kind = Role::other;
    bool isReadable = true;
    bool hasCaret = true;
    Edit answer = Edit::accepted;
    /// It gives its `answer` and changes nothing.
    bool ignoresEdits = false;

private:
    mutable std::mutex m_mutex;
    QString m_text;
    qsizetype m_start = 0;
    qsizetype m_length = 0;
};

} // namespace tolvane
