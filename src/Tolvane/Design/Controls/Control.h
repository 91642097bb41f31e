#pragma once

#include "Tolvane/Design/Paint/Overflow.h"

#include <QAbstractButton>

#include <functional>

namespace tolvane {

/// The base of every custom-painted button. Subclasses paint in `draw`, and end with `drawFocus`.
///
/// It takes the focus from the keyboard only, answers Space and Return, and is announced by its text.
class Control : public Overflowing<QAbstractButton> {
    Q_OBJECT

public:
    using Action = std::function<void()>;

    /// `action` runs after a click, and may delete the control.
    explicit Control(const QString& text, Action action = {});

    /// Unlike the base's, takes "&" for a character and not for a mnemonic.
    void setText(const QString& text);

    /// Lets Return, or Escape, press it from anywhere in its window while it is visible and enabled.
    void setDefaultAction(bool isDefault = true);
    void setCancelAction();

    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    [[nodiscard]] bool isHovered() const { return isEnabled() && underMouse(); }
    /// The focus ring around `shape`, when it is due.
    void drawFocus(QPainter& painter, const QRectF& shape, double radius) const;

private:
    QObject* addShortcut(const QList<QKeySequence>& keys);

    QObject* m_defaultShortcut = nullptr;
};

} // namespace tolvane
