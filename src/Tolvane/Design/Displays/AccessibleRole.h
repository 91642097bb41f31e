#pragma once

#include <QAccessible>
#include <QWidget>

namespace tolvane {

/// Tells assistive technology what a custom-painted widget is. Its name is the widget's `accessibleName`.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

/// What assistive technology reads as the value of `widget`, which also gets the role.
void setAccessibleValue(QWidget* widget, QAccessible::Role role, const QString& value);

/// Marks one of several items of `widget`'s kind as the chosen one, for a widget that is no button.
void setAccessibleSelected(QWidget* widget, bool selected);

/// For a picture that says nothing that a text nearby does not: assistive technology is told it is not there.
void hideFromAssistiveTechnology(QWidget* widget);

} // namespace tolvane
