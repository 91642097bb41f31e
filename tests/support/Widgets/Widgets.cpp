/*
 * Finds widgets by accessible name and acts on them with synthetic mouse and key events, then lets
 * the event queue settle so that the next step sees the result. Lookups go through one list of
 * visible widgets, sorted from the top down, which is narrowed by name, then by type, and ranked
 * last. Most actions need the window to have been shown, since focus and key delivery depend on
 * it.
 */
#include "support/Widgets/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace tolvane::Widgets {

namespace {

/// Lets layouts and deletions catch up, as they do between two things that a user does.
void settle()
{
    // Deferred deletions are sent by hand because they otherwise wait for an event loop to regain
    // control. Handling one round can queue more work, hence the repeats.
    for (int round = 0; round < 3; ++round) {
        processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::vector<QWidget*> visibleWidgets(QWidget& root)
{
    // Widgets added to a visible window are shown by a queued call.
    QCoreApplication::sendPostedEvents();
    std::vector<QWidget*> widgets;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        // Relative to `root`, so the contents of a root that is not shown itself still count.
        if (widget->isVisibleTo(&root))
            widgets.push_back(widget);
    }
    // Stable, so widgets at the same height keep the order of the object tree.
    std::ranges::stable_sort(widgets, {}, [](const QWidget* widget) { return widget->mapToGlobal(QPoint()).y(); });
    return widgets;
}

// Lower is better: 0 for an enabled control, 1 for a disabled one, 2 for other widgets and 3 for
// labels.
int rank(const QWidget* widget)
{
    // A label with selectable text can take the focus too, so labels are excluded by class.
    const bool isControl = widget->focusPolicy() != Qt::NoFocus && !widget->inherits("QLabel");
    if (isControl || widget->inherits("QAbstractButton"))
        return widget->isEnabled() ? 0 : 1;
    return widget->inherits("QLabel") ? 3 : 2;
}

} // namespace

void show(QWidget& widget)
{
    widget.window()->show();
    widget.window()->activateWindow();
    // A failed assertion leaves this function but not its caller.
    ASSERT_TRUE(waitFor([&] { return widget.isActiveWindow(); }));
    settle();
}

QString nameOf(QWidget* widget)
{
    // An explicit name wins; otherwise the accessibility interface supplies one, such as a label's
    // text.
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

std::vector<QWidget*> findAll(QWidget& root, const QString& name)
{
    auto widgets = visibleWidgets(root);
    std::erase_if(widgets, [&](QWidget* widget) { return nameOf(widget) != name; });
    return widgets;
}

bool shows(QWidget& root, const QString& name)
{
    return !findAll(root, name).empty();
}

QStringList texts(QWidget& root)
{
    QStringList names;
    for (QWidget* widget : visibleWidgets(root))
        names.append(nameOf(widget));
    names.removeAll(QString());
    return names;
}

QWidget& find(QWidget& root, const QString& name, const QMetaObject& type)
{
    auto widgets = findAll(root, name);
    std::erase_if(widgets, [&](const QWidget* widget) { return !widget->metaObject()->inherits(&type); });
    if (widgets.empty()) {
        throw std::runtime_error(
            QString("No %1 \"%2\" among: %3").arg(type.className(), name, texts(root).join(" | ")).toStdString());
    }
    // The first of equals wins, so of two enabled buttons with the same name the upper one is
    // returned.
    return **std::ranges::min_element(widgets, {}, rank);
}

void click(QWidget& widget)
{
    QTest::mouseClick(&widget, Qt::LeftButton);
    settle();
}

void click(QWidget& root, const QString& name)
{
    click(find(root, name));
}

void type(QWidget& root, const QString& name, const QString& text)
{
    QWidget& field = find(root, name);
    ASSERT_TRUE(field.isEnabled()) << name;
    field.setFocus();
    // Selecting all first makes one Backspace clear the field.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Backspace);
    // Goes by code point, so a character made of two UTF-16 units arrives as one key event. The
    // event carries the text itself, which lets characters without a key be typed; a newline goes
    // as Return.
    for (const char32_t scalar : text.toStdU32String()) {
        QKeyEvent key(QEvent::KeyPress, scalar == U'\n' ? Qt::Key_Return : Qt::Key_unknown, {},
                      QString::fromUcs4(&scalar, 1));
        QCoreApplication::sendEvent(&field, &key);
    }
    settle();
}

void press(QWidget& root, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Sent to the native window and not to a widget, so that Qt routes it to the focus and to
    // shortcuts. That window exists once the widget has been shown.
    QTest::keyClick(root.window()->windowHandle(), key, modifiers);
    settle();
}

void pick(QWidget& root, const QString& name, const QString& option)
{
    // Other widgets, such as a caption, may share the picker's name, so the search goes on until
    // one offers the option.
    for (QWidget* picker : findAll(root, name)) {
        auto* popUp = qobject_cast<QComboBox*>(picker);
        // The index stays -1 both for a widget that is no combo box and for an option that is not
        // listed.
        if (const int index = popUp ? popUp->findText(option) : -1; index >= 0 && popUp->isEnabled()) {
            popUp->setCurrentIndex(index);
            // Qt emits `activated` for a user's choice but not for `setCurrentIndex`, so handlers
            // tied to it need this.
            Q_EMIT popUp->activated(index);
            settle();
            return;
        }
        // A segmented picker holds its options as child widgets, found by name like the rest.
        if (!popUp && shows(*picker, option)) {
            click(*picker, option);
            return;
        }
    }
    FAIL() << "No enabled picker \"" << name << "\" offers \"" << option << '"';
}

void expectEditKeys(QWidget& root, const QString& name)
{
    auto& field = find<QLineEdit>(root, name);
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // A known different content, so that the check after the cut cannot pass on leftovers.
    clipboard.setText("elsewhere");
    type(root, name, "one");
    ASSERT_TRUE(field.hasFocus()) << name;

    press(root, Qt::Key_A, Qt::ControlModifier);
    press(root, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "") << name << ": cut";
    EXPECT_EQ(clipboard.text(), "one") << name << ": cut";
    press(root, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "one") << name << ": undo";
    press(root, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field.text(), "") << name << ": redo";
    // Brings "one" back after the redo; End then puts the cursor behind it without a selection, so
    // the paste appends and gives "oneone".
    press(root, Qt::Key_Z, Qt::ControlModifier);
    press(root, Qt::Key_End);
    press(root, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "oneone") << name << ": paste";
    press(root, Qt::Key_A, Qt::ControlModifier);
    press(root, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), "oneone") << name << ": copy";
}

void expectCopyKeys(QWidget& root, const QString& text)
{
    auto& label = find<QLabel>(root, text);
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText("elsewhere");
    // The click has to give the label the focus, or the keys below would go elsewhere.
    click(label);
    ASSERT_TRUE(label.hasFocus()) << text;
    press(root, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(label.selectedText(), text);
    press(root, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), text);
}

QStringList unnamedControls(QWidget& root)
{
    QStringList classes;
    for (QWidget* widget : visibleWidgets(root)) {
        // Tests the Tab bit: `StrongFocus` (11) contains `TabFocus` (1), while `ClickFocus` (2)
        // does not. A widget with a focus proxy passes the focus on, so the name matters on the
        // proxy.
        const bool takesFocus = (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
        if (takesFocus && !qobject_cast<QScrollArea*>(widget) && nameOf(widget).isEmpty())
            classes.append(widget->metaObject()->className());
    }
    return classes;
}

void savePicture(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("TOLVANE_PICTURES");
    if (folder.isEmpty())
        return;
    settle();
    // `mkpath` also succeeds when the folder already exists.
    EXPECT_TRUE(QDir().mkpath(folder) && widget.grab().save(folder + u'/' + name + ".png"));
}

} // namespace tolvane::Widgets
