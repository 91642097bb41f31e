#pragma once

#include "TolvanePlatform/Desktop/AtSpi/Node.h"
#include "TolvanePlatform/Desktop/Input/Accessibility.h"

namespace tolvane::AtSpi {

/// A control, through the Text and EditableText interfaces.
class Element final : public AccessibleElement {
public:
    /// Asks for the role now, so that a password field is still known as one when its application freezes.
    explicit Element(Node node);

    [[nodiscard]] const Node& node() const { return m_node; }
    [[nodiscard]] qint32 pid() const { return m_pid; }
    [[nodiscard]] bool isQt() const;

    Role role() const override { return m_role; }
    std::optional<QString> value() override;
    std::optional<QString> selectedText() override;
    std::optional<qsizetype> caretIn(const QString& value) override;
    Edit replaceSelection(const QString& text) override;

private:
    struct Range {
        int start = 0;
        int end = 0;
    };

    /// Empty, at the caret, when nothing is selected.
    [[nodiscard]] std::optional<Range> selection() const;
    [[nodiscard]] std::optional<QString> textIn(Range range) const;
    [[nodiscard]] std::optional<int> number(const QString& property) const;
    [[nodiscard]] bool countsUtf16() const;

    const Node m_node;
    const qint32 m_pid;
    const Role m_role;
};

} // namespace tolvane::AtSpi
