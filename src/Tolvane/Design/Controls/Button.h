#pragma once

#include "Tolvane/Design/Controls/Control.h"
#include "Tolvane/Design/Paint/Shadow.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Symbol.h"

#include <optional>

namespace tolvane {

enum class ButtonStyle {
    /// The quiet everyday button.
    standard,
    /// The same, smaller.
    small,
    /// The same, for what cannot be undone.
    destructive,
    /// A key of glass, or of ink in the light look.
    ink,
    /// The white capsule of a window's main action.
    prime,
    /// The red record key.
    rec,
    /// Text in ink, underlined under the pointer.
    link,
    /// Muted text and nothing else.
    plain,
};

/// A button with a text. It takes its natural size; `setFont` changes the style's font.
class Button : public Control {
    Q_OBJECT

public:
    explicit Button(const QString& text, ButtonStyle style = ButtonStyle::standard, Action action = {});

    void setButtonStyle(ButtonStyle style);
    /// Shown before the text.
    void setSymbol(std::optional<Symbol> symbol);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void draw(QPainter& painter) override;

private:
    /// Paints what lies behind the label, and returns the label's colour.
    QColor drawFace(QPainter& painter, const Skin& skin) const;
    QColor drawSolidKey(QPainter& painter, const QBrush& face, const Shadow& side, const QColor& label) const;
    void drawLabel(QPainter& painter, const QColor& color) const;
    [[nodiscard]] double cornerRadius(const Skin& skin) const;
    [[nodiscard]] int symbolWidth() const;

    ButtonStyle m_style;
    std::optional<Symbol> m_symbol;
};

} // namespace tolvane
