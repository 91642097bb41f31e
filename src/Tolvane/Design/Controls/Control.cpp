#include "Tolvane/Design/Controls/Control.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Surfaces.h"

#include <QKeyEvent>
#include <QShortcut>

namespace tolvane {

namespace {

bool isReturn(const QEvent* event)
{
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

Control::Control(const QString& text, Action action)
{
    setAccessibleRole(this, QAccessible::Button);
    setText(text);
    setFont(Fonts::system());
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setReach(focusRingReach);
    connect(this, &QAbstractButton::pressed, this, [this] { redraw(); });
    connect(this, &QAbstractButton::released, this, [this] { redraw(); });
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void Control::setText(const QString& text)
{
    QAbstractButton::setText(text);
    setShortcut({});
}

void Control::setDefaultAction(bool isDefault)
{
    delete m_defaultShortcut;
    m_defaultShortcut = isDefault ? addShortcut({Qt::Key_Return, Qt::Key_Enter}) : nullptr;
}

void Control::setCancelAction()
{
    addShortcut({Qt::Key_Escape});
}

bool Control::event(QEvent* event)
{
    // Return belongs to a control that the user has tabbed to, not to the window's default one.
    if (event->type() == QEvent::ShortcutOverride && isReturn(event) && showsFocus(this)) {
        event->accept();
        return true;
    }
    return Overflowing::event(event);
}

void Control::keyPressEvent(QKeyEvent* event)
{
    if (isReturn(event) && showsFocus(this))
        click();
    else
        Overflowing::keyPressEvent(event);
}

void Control::drawFocus(QPainter& painter, const QRectF& shape, double radius) const
{
    painter.setOpacity(1);
    if (showsFocus(this))
        paintFocusRing(painter, shape, radius, focusRingColor(palette()));
}

QObject* Control::addShortcut(const QList<QKeySequence>& keys)
{
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, &QAbstractButton::click);
    return shortcut;
}

} // namespace tolvane
