#pragma once

#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Skin.h"

#include <QLabel>

#include <variant>

namespace tolvane {

/// Plain text, never HTML. It takes its natural width, and wraps where it gets less.
/// The setters chain: `(new Label(hint, Fonts::system(12), Tone::muted))->setLineLimit(2)`.
class Label : public QLabel {
    Q_OBJECT

public:
    using Color = std::variant<Tone, QColor>;

    explicit Label(const QString& text = {}, const QFont& font = Fonts::system(), const Color& color = Tone::ink);

    Label* setColor(const Color& color);
    /// At most this many lines, the last one elided; 0 is any number.
    Label* setLineLimit(int lines, Qt::TextElideMode elision = Qt::ElideRight);
    /// Lets the user select and copy the text. Such a label has no line limit.
    Label* setSelectable();
    Label* setCentered();

    /// Sets the text, and takes the label out of its layout while there is none. For problem lines.
    void setTextOrHide(const QString& text);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Lines {
        QString text;
        QFont font;
        int width = -1;
        QStringList lines;
    };

    /// Selectable and formatted text is left to QLabel, which cannot elide it.
    [[nodiscard]] bool laysOutItself() const;
    [[nodiscard]] const QStringList& linesAt(int width) const;
    void applyColor();

    Color m_color;
    int m_lineLimit = 0;
    Qt::TextElideMode m_elision = Qt::ElideRight;
    mutable Lines m_lastLines;
};

} // namespace tolvane
