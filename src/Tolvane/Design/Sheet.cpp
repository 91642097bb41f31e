/*
 * Shows a panel over a dimmed window and keeps the rest of that window from input until it is
 * dismissed. Presenting disables the siblings and remembers the focus; dismissing undoes both,
 * then announces itself and schedules its deletion. A sheet is presented once and cannot be
 * reused.
 */
#include "Tolvane/Design/Sheet.h"

#include "Tolvane/Design/Containers/Stacks.h"
#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/GlassWindow.h"
#include "Tolvane/Design/Paint/Overflow.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Surfaces.h"

#include <QKeyEvent>

namespace tolvane {

namespace {

class Panel : public Overflowing<QWidget> {
public:
    Panel() { setReach(shadow().reach()); }

protected:
    void draw(QPainter& painter) override
    {
        constexpr double radius = 22;
        const Skin skin = skinOf(this);
        paintShadow(painter, rect(), radius, shadow());
        paintFill(painter, rect(), radius, skin.paper);
        if (!skin.isGlass)
            return;
        paintFill(painter, rect(), radius, verticalGradient(rect(), {{0, whiteAt(0.08)}, {1, whiteAt(0.02)}}));
        GlassRim::paint(painter, rect(), radius);
    }

private:
    static Shadow shadow() { return {blackAt(0.45), 20, {0, 16}}; }
};

} // namespace

Sheet::Sheet(QWidget* presenter, const QString& name, int width) : QWidget(presenter->window()), m_panel(new Panel)
{
    hide();
    setAccessibleRole(this, QAccessible::Dialog);
    setAccessibleName(name);
    m_panel->setFixedWidth(width);
    setLayout(vstack({Stretch{}, hstack({Stretch{}, m_panel, Stretch{}}), Stretch{}}, 0, padding(16)));
    // The parent is the window and not the presenter, so the presenter's skin has to be handed
    // over.
    setSkin(this, skinOf(presenter));
    // Queued, since the whole window may be on its way out with the presenter.
    connect(presenter, &QObject::destroyed, this, &Sheet::dismiss, Qt::QueuedConnection);
}

void Sheet::setContent(QLayout* content)
{
    m_panel->setLayout(content);
}

void Sheet::present()
{
    // Comes first, because it records the focus that the steps below take away.
    suspendWindow();
    parentWidget()->installEventFilter(this);
    setGeometry(parentWidget()->rect());
    show();
    raise();
    // Raising the sheet put it above the window's chrome too, so the chrome is raised again after
    // it.
    if (auto* glass = qobject_cast<GlassWindow*>(parentWidget()))
        glass->raiseChrome();
    focusFirstField();
}

void Sheet::dismiss()
{
    // Escape, a caller and the end of the presenter may all lead here; only the first has an
    // effect.
    if (std::exchange(m_dismissed, true))
        return;
    resumeWindow();
    hide();
    // Deletion waits for the event loop, so the signal below is still sent by a living object.
    deleteLater();
    Q_EMIT dismissed();
}

bool Sheet::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void Sheet::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), GlassPalette::displayTop.color(0.55));
}

void Sheet::keyPressEvent(QKeyEvent* event)
{
    // Other keys stop here as well, since they are not handed on to QWidget, which would let them
    // travel to the window.
    if (event->key() == Qt::Key_Escape)
        dismiss();
}

void Sheet::suspendWindow()
{
    m_previousFocus = parentWidget()->focusWidget();
    const auto* glass = qobject_cast<GlassWindow*>(parentWidget());
    for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Widgets that are already disabled are not recorded, so resuming does not enable them by
        // mistake.
        if (sibling == this || !sibling->isEnabled() || sibling->isHidden() || (glass && glass->isChrome(sibling)))
            continue;
        sibling->setEnabled(false);
        m_suspended.emplace_back(sibling);
    }
}

void Sheet::resumeWindow()
{
    for (const auto& sibling : m_suspended) {
        // The pointer is null if the widget was deleted in the meantime.
        if (sibling)
            sibling->setEnabled(true);
    }
    (m_previousFocus && m_previousFocus->isEnabled() ? m_previousFocus.data() : parentWidget())->setFocus();
}

void Sheet::focusFirstField()
{
    for (QWidget* widget : m_panel->findChildren<QWidget*>()) {
        if (widget->testAttribute(Qt::WA_InputMethodEnabled) && widget->isEnabled() && widget->isVisibleTo(this) &&
            widget->focusPolicy() == Qt::StrongFocus) {
            widget->setFocus();
            return;
        }
    }
    // With no field to type in, the sheet takes the focus itself, so that Escape reaches it.
    setFocus();
}

} // namespace tolvane
