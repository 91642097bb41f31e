/*
 * Describes custom-painted widgets to assistive technology through Qt's accessibility interfaces.
 * The free functions store role, value, selection and hiding as dynamic properties on the widget.
 * When Qt asks for an interface, `interfaceFor` supplies an `AccessibleControl` if a role is
 * stored, and that object reads the properties anew at each query. A role is therefore what makes
 * the other properties count.
 */
#include "Tolvane/Design/Displays/AccessibleRole.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>

namespace tolvane {

namespace {

constexpr const char* roleProperty = "tolvaneRole";
constexpr const char* valueProperty = "tolvaneValue";
constexpr const char* hiddenProperty = "tolvaneHidden";
constexpr const char* selectedProperty = "tolvaneSelected";

class AccessibleControl : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    /// Read afresh, since a widget may set its own role after its base's, once the interface exists.
    [[nodiscard]] QAccessible::Role role() const override
    {
        return static_cast<QAccessible::Role>(widget()->property(roleProperty).toInt());
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return widget()->property(valueProperty).toString();
        const QString text = QAccessibleWidget::text(kind);
        // A button without an accessible name is announced by its text.
        return text.isEmpty() && kind == QAccessible::Name && button() ? button()->text() : text;
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button() && button()->isCheckable();
        state.checked = button() && button()->isChecked();
        const QVariant selected = widget()->property(selectedProperty);
        // The mere presence of the property makes the widget selectable, even when it holds false,
        // so unchosen items are known as choices too.
        state.selectable = state.selectable || selected.isValid();
        // A checked radio button also counts as selected, but a check box is only checked.
        state.selected = (state.checked && role() != QAccessible::CheckBox) || selected.toBool();
        state.invisible = state.invisible || widget()->property(hiddenProperty).toBool();
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // An enabled button offers pressing first, ahead of what the base lists.
        if (button() && button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // Both actions go through `click`, so they toggle a checkable button and send `clicked`
        // just as the user's press does. A disabled button ignores it.
        if (button() && (name == pressAction() || name == toggleAction()))
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    [[nodiscard]] QAbstractButton* button() const { return qobject_cast<QAbstractButton*>(object()); }
};

// Null for a widget without a role lets Qt go on to its other factories.
QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = widget ? widget->property(roleProperty) : QVariant();
    return role.isValid() ? new AccessibleControl(widget, static_cast<QAccessible::Role>(role.toInt())) : nullptr;
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    // Qt ignores a factory that is already installed, so repeating this for each widget is
    // harmless.
    QAccessible::installFactory(interfaceFor);
    // Qt keeps the interface it first made for a widget, so the first role has to be set before
    // one is asked for.
    widget->setProperty(roleProperty, static_cast<int>(role));
}

void setAccessibleValue(QWidget* widget, QAccessible::Role role, const QString& value)
{
    setAccessibleRole(widget, role);
    widget->setProperty(valueProperty, value);
}

// Sets no role itself, so the widget needs one from `setAccessibleRole`.
void setAccessibleSelected(QWidget* widget, bool selected)
{
    const QVariant before = widget->property(selectedProperty);
    // Stored before the event goes out, since a listener may query the state at once.
    widget->setProperty(selectedProperty, selected);
    // The first call always notifies, even with false, because no earlier value is stored.
    if (before.isValid() && before.toBool() == selected)
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void hideFromAssistiveTechnology(QWidget* widget)
{
    // The role matters here only because it brings in the interface that reads the hidden
    // property.
    setAccessibleRole(widget, QAccessible::Graphic);
    widget->setProperty(hiddenProperty, true);
}

} // namespace tolvane
