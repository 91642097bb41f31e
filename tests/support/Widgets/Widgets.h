#pragma once

// Drives a window as its user would: controls are found by the name that assistive technology reads.
// Whatever cannot be found or done fails the test.

#include "support/Base/Testing.h"

#include <QKeySequence>
#include <QWidget>

#include <vector>

namespace tolvane::Widgets {

/// Shows the window of `widget`, gives it the keyboard and lays it out.
void show(QWidget& widget);

[[nodiscard]] QString nameOf(QWidget* widget);

/// The visible widgets of that name within `root`, from the top down; labels are named by their text.
[[nodiscard]] std::vector<QWidget*> findAll(QWidget& root, const QString& name);
[[nodiscard]] bool shows(QWidget& root, const QString& name);

/// The names of everything visible, for `Contains` and for a failure's message.
[[nodiscard]] QStringList texts(QWidget& root);

/// The best match that is an instance of `type`: an enabled control before a disabled one, and that before a label.
/// Throws when there is none.
[[nodiscard]] QWidget& find(QWidget& root, const QString& name, const QMetaObject& type);

template <class Widget = QWidget>
[[nodiscard]] Widget& find(QWidget& root, const QString& name)
{
    return static_cast<Widget&>(find(root, name, Widget::staticMetaObject));
}

/// With the mouse. Like the user's, the click does nothing to a disabled control.
void click(QWidget& widget);
void click(QWidget& root, const QString& name);

/// Replaces the text of a field or editor by typing.
void type(QWidget& root, const QString& name, const QString& text);

/// Presses a key, such as `Qt::Key_Return`, wherever the focus is in the window of `root`. Shortcuts fire.
void press(QWidget& root, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Chooses the option titled `option` of a pop-up or segmented picker.
void pick(QWidget& root, const QString& name, const QString& option);

/// Has the line field of that name answer the usual editing keys, pressed in its window as the user presses them:
/// select all, cut, undo, redo, paste and copy. It leaves the field holding "oneone".
void expectEditKeys(QWidget& root, const QString& name);
/// Select all and copy, for a text that can be selected but not changed. It must be the only one of its words.
void expectCopyKeys(QWidget& root, const QString& text);

/// The class names of visible controls that take the focus but have no name. It should be empty.
[[nodiscard]] QStringList unnamedControls(QWidget& root);

/// Writes a picture of `widget` to `<name>.png` in the folder `TOLVANE_PICTURES`, when that is set.
void savePicture(QWidget& widget, const QString& name);

} // namespace tolvane::Widgets
