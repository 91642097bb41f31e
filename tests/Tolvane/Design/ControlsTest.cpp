/*
 * Puts the design kit's controls into a real window and works them by keyboard, mouse and
 * accessibility interface. Most tests build controls, hand them to the fixture's show, act on them
 * and compare the fixture's log, to which the controls' actions and signals append, with the
 * expected entries in order. Others measure geometry or pixels after the layout has run, so show
 * has to come before any measuring.
 */
#include "Tolvane/Design/Kit.h"
#include "support/Widgets/Widgets.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QTest>

namespace tolvane {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds one window, the scrolling page inside it and a log of what the controls reported. The page
// pointer is null until show has run, so a test that uses the page has to call show first.
class Controls : public testing::Test {
protected:
    // The window always gets the same size, which the tests that measure heights and scroll
    // positions build on.
    void show(const std::vector<StackItem>& items)
    {
        page = new ScrollArea(vstack(items, 8, padding(20, 50)));
        window.setContent(page);
        window.resize(600, 500);
        Widgets::show(window);
    }

    // The returned action keeps its own copy of the entry but points to the fixture, so it must
    // not run after the test has ended.
    Control::Action logging(const QString& entry)
    {
        return [this, entry] { log.append(entry); };
    }

    // Declared before the window and therefore destroyed after it, so an action that runs while
    // the window is torn down still finds the log.
    QStringList log;
    GlassWindow window{"Test"};
    ScrollArea* page = nullptr;
};

TEST_F(Controls, EachIsNamedAndWorksByKeyboardAndTellsOnlyOfTheUsersChanges)
{
    const std::vector<PickerOption> options{{"a", "Words"}, {"b", "Snippets"}};
    auto* toggle = new HardwareSwitch("Sounds", false, [&](bool on) { log.append(on ? "on" : "off"); });
    auto* picker = new Picker("List", options, "b");
    auto* segments = new SegmentedPicker("Part", options, "b");
    auto* slider = new Slider("Volume", 1, 2, 0.25);
    auto* field = new TextField("Name");
    QObject::connect(picker, &Picker::picked, [&](const QString& id) { log.append("list " + id); });
    QObject::connect(segments, &SegmentedPicker::picked, [&](const QString& id) { log.append("part " + id); });
    QObject::connect(slider, &Slider::changed, [&](double number) { log.append(QString::number(number)); });
    show({field, new Button("Q&A", ButtonStyle::ink, logging("button")), toggle, picker, segments, slider,
          new TextEditor("Notes")});
    // Changes made by code must stay out of the log. They also set the starting points for the
    // keys below: the switch is on, both pickers are at "a" and the slider is at 1.5.
    toggle->setChecked(true);
    picker->setSelection("a");
    segments->setSelection("a");
    slider->setNumber(1.5);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(Widgets::unnamedControls(window), IsEmpty());
    // Qt reads a single ampersand in a button's text as a shortcut mark, so this checks that it is
    // shown literally.
    EXPECT_TRUE(Widgets::shows(window, "Q&A"));

    field->setFocus();
    // One key for each control after the field, in the order of the page: button, switch, picker,
    // segments and slider.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right}) {
        Widgets::press(window, Qt::Key_Tab);
        EXPECT_TRUE(showsFocus(window.focusWidget()));
        Widgets::press(window, key);
    }
    // The switch goes from on to off, both pickers move from "a" to "b", and the slider takes one
    // step, 1.5 + 0.25 = 1.75.
    EXPECT_THAT(log, ElementsAre("button", "off", "list b", "part b", "1.75"));

    Widgets::pick(window, "List", "Words");
    Widgets::pick(window, "Part", "Words");
    Widgets::type(window, "Notes", "Știri\nazi");
    EXPECT_THAT(log.last(2), ElementsAre("list a", "part a"));
    EXPECT_EQ(Widgets::find<TextEditor>(window, "Notes").toPlainText(), "Știri\nazi");
}

TEST_F(Controls, TheSmallerControlsWorkByKeyboardToo)
{
    auto* chip = new Chip("English", false);
    auto* stepper = new Stepper("Pause", 0, 5, 1);
    QObject::connect(chip, &QAbstractButton::clicked, [&](bool on) { log.append(on ? "chip on" : "chip off"); });
    QObject::connect(stepper, &Stepper::changed, [&](int value) { log.append("pause " + QString::number(value)); });
    auto* field = new TextField("Name");
    show({field, chip, new SymbolButton(Symbol::copy, "Copy", logging("copy")), stepper,
          new RowButton("Weekly planning", vstack({new Label("Weekly planning")}), logging("row")),
          new GlassRecordButton(64, "Record", logging("record"))});
    EXPECT_THAT(Widgets::unnamedControls(window), IsEmpty());

    field->setFocus();
    // Five Tabs have to reach five controls, so the stepper may take up only one stop here. The
    // keys follow the order of the page.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Space, Qt::Key_Space, Qt::Key_Return, Qt::Key_Space}) {
        Widgets::press(window, Qt::Key_Tab);
        EXPECT_TRUE(showsFocus(window.focusWidget()));
        Widgets::press(window, key);
    }
    EXPECT_THAT(log, ElementsAre("chip on", "copy", "pause 1", "row", "record"));
}

TEST_F(Controls, APickersListLooksLikeAMenu)
{
    auto* picker = new Picker("Microphone", {{"a", "System default"}, {"b", "Webcam"}}, "a");
    show({picker});
    picker->showPopup();
    QWidget* popup = picker->view()->window();
    // The picker may show its popup with a delay, and grabbing it earlier could give an unfinished
    // picture.
    ASSERT_TRUE(waitFor([&] { return popup->isVisible(); }));
    const QImage image = popup->grab().toImage();
    const QRect first = picker->view()->visualRect(picker->model()->index(0, 0));
    // The row's rectangle is relative to the viewport, while the picture covers the whole popup.
    // The points are used as pixels directly, which holds at a device pixel ratio of 1.
    const QPoint row = picker->view()->viewport()->mapTo(popup, first.topLeft());
    // The surface of a menu lies around the rows, and the highlight is rounded off inside it.
    EXPECT_EQ(image.pixelColor(3, 3), popup->palette().color(QPalette::ToolTipBase));
    EXPECT_GE(row.x(), 4);
    // The very corner of the selected row still has the colour of the surface, because the
    // highlight is rounded there. Four pixels further in, at half height, the highlight begins to
    // count.
    EXPECT_EQ(image.pixelColor(row + QPoint(0, 0)), popup->palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(image.pixelColor(row + QPoint(4, first.height() / 2)), popup->palette().color(QPalette::Highlight));
    picker->hidePopup();
}

TEST_F(Controls, LevelMetersAreHiddenFromAssistiveTechnology)
{
    auto* dots = new DotWave(Qt::white, 2, 1, 7);
    auto* bars = new GlassWave;
    show({dots, bars});
    // The casts give both elements the same type, without which the braced list couldn't be
    // deduced.
    for (QWidget* meter : {static_cast<QWidget*>(dots), static_cast<QWidget*>(bars)})
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(meter)->state().invisible);
}

TEST_F(Controls, AssistiveTechnologyReadsAndFlipsASwitch)
{
    auto* toggle = new HardwareSwitch("Sounds", false);
    show({toggle});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toggle);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    // Uses the first action the switch offers, as a screen reader would, without sending a mouse
    // or key event.
    accessible->actionInterface()->doAction(accessible->actionInterface()->actionNames().first());
    EXPECT_TRUE(accessible->state().checked);
    EXPECT_EQ(accessible->text(QAccessible::Value), "on");
}

TEST_F(Controls, TheRecordButtonIsHeldInsideItsCircleAndRestsWhileWriting)
{
    auto* record = new GlassRecordButton(120, "Record", logging("clicked"));
    QObject::connect(record, &QAbstractButton::released, logging("released"));
    show({record});
    // In a circle 120 across, the point 5, 5 lies about 78 from the centre at 60, 60 and so beyond
    // the radius of 60. The click must do nothing.
    QTest::mouseClick(record, Qt::LeftButton, {}, {5, 5});
    // Without a position, the press lands in the middle of the button.
    QTest::mousePress(record, Qt::LeftButton);
    QTest::mouseMove(record, {300, 300});
    // Dragging far outside doesn't release the button; an ordinary Qt button would be let go here.
    EXPECT_THAT(log, IsEmpty());
    // Letting go outside still counts as a full click, with "released" logged before "clicked".
    QTest::mouseRelease(record, Qt::LeftButton, {}, {300, 300});
    record->setPhase(GlassRecordButton::Phase::writing);
    // Adds nothing to the log, since the button takes no clicks in the writing phase.
    Widgets::click(*record);
    EXPECT_THAT(log, ElementsAre("released", "clicked"));
}

TEST_F(Controls, AnActionMayDeleteItsButton)
{
    // Captured by reference, because the pointer gets its value only after the action is built.
    // The button is deleted in the middle of its own click, so its code must not touch the button
    // once the action has run.
    Button* button = new Button("Remove", ButtonStyle::ink, [&button] { delete button; });
    show({button});
    Widgets::click(window, "Remove");
    EXPECT_FALSE(Widgets::shows(window, "Remove"));
}

TEST_F(Controls, ALabelWrapsOrElidesAndNeverWidensItsPage)
{
    // A single word of 400 letters offers no place to wrap, and the tag at its front would vanish
    // if the label read it as rich text.
    const QString address = "<b>" + QString(400, u'x');
    auto* wrapped = new Label(address);
    auto* limited = (new Label(address))->setLineLimit(2);
    auto* single = (new Label(address))->setLineLimit(1);
    auto* selectable = (new Label(QString("word ").repeated(100)))->setSelectable();
    show({wrapped, limited, single, selectable});
    const int line = lineHeight(wrapped->font());
    // The page would be wider than the viewport if any of the four labels insisted on its full
    // width.
    EXPECT_EQ(page->widget()->width(), page->viewport()->width());
    EXPECT_GT(wrapped->height(), 4 * line);
    EXPECT_GT(selectable->height(), 4 * line);
    // The limited labels take exactly the lines they are allowed, while the two without a limit
    // grow past four.
    EXPECT_EQ(limited->height(), 2 * line);
    EXPECT_EQ(single->height(), line);
}

TEST_F(Controls, AScrollHandleKeepsOutOfTheWindowsRoundedCorners)
{
    auto* tall = new QWidget;
    tall->setMinimumHeight(3000);
    show({tall});
    QScrollBar* bar = page->verticalScrollBar();
    // Rebuilds the style option on each call, because the position and the window's corners change
    // between the checks. The style answers in the bar's coordinates, which are then mapped to the
    // window's.
    const auto handle = [&] {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.pageStep = bar->pageStep();
        option.sliderPosition = bar->sliderPosition();
        const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        return QRect(bar->mapTo(&window, rect.topLeft()), rect.size());
    };
    const double radius = window.cornerRadii().topRight;
    EXPECT_GE(handle().top(), radius);
    page->scrollToEnd();
    EXPECT_LE(handle().bottom(), window.height() - radius);
    // Where the window has square corners, the handle reaches the ends.
    window.setCornerRadii({});
    // The bottom of a QRect is its last row inside, hence the height less one.
    EXPECT_EQ(handle().bottom(), window.height() - 1);
}

TEST_F(Controls, ALazyColumnGrowsAsItIsScrolled)
{
    auto* column = new LazyColumn(8);
    column->setRows(200, [](int index) { return new Label(QString::number(index)); });
    show({column});
    // The last of the 200 rows must not have been built just by showing the column.
    EXPECT_FALSE(Widgets::shows(window, "199"));
    // Scrolls again on every poll, as the end moves further down whenever more rows are added.
    EXPECT_TRUE(waitFor([&] {
        page->scrollToEnd();
        return Widgets::shows(window, "199");
    }));
}

TEST_F(Controls, AnAlertHoldsItsWindowUntilItIsAnsweredOnce)
{
    auto* next = new Button("Continue", ButtonStyle::prime, logging("continue"));
    // Return triggers this button whenever no alert is in the way, which the test uses to tell
    // whether the window is held.
    next->setDefaultAction();
    show({next});
    const Alert alert{
        "Delete?",
        {},
        {{"Cancel", Alert::Role::cancel, logging("cancel")}, {"Delete", Alert::Role::destructive, logging("delete")}}};

    const QPointer<QWidget> sheet = alert.show(next);
    // With the alert up, neither Return nor a click may reach the button behind it. Return doesn't
    // answer the alert either.
    Widgets::press(window, Qt::Key_Return);
    Widgets::click(*next);
    EXPECT_THAT(log, IsEmpty());
    Widgets::press(window, Qt::Key_Escape);
    // The pointer clears itself when the sheet is destroyed, so the sheet must be gone as soon as
    // Escape has answered it.
    EXPECT_FALSE(sheet);

    alert.show(next);
    Widgets::click(window, "Delete");
    // The alert has been answered, so Return reaches the window's default button again and logs
    // "continue".
    Widgets::press(window, Qt::Key_Return);

    // Closing the sheet without choosing counts as cancelling, and an alert can be shown without a
    // presenter.
    alert.show(nullptr)->close();
    EXPECT_TRUE(waitFor([&] { return log.size() >= 4; }));
    EXPECT_THAT(log, ElementsAre("cancel", "delete", "continue", "cancel"));
}

TEST_F(Controls, ASheetGoesWithItsPresenter)
{
    auto* presenter = new Label("Page");
    show({presenter});
    const QPointer sheet = new Sheet(presenter, "Import", 300);
    auto* field = new TextField("Link");
    sheet->setContent(vstack({new Button("Choose"), field}));
    sheet->present();
    // The text field gets the focus although a button comes before it.
    EXPECT_TRUE(field->hasFocus());
    delete presenter;
    // Accepts a sheet that is deleted as well as one that is only hidden.
    EXPECT_TRUE(waitFor([&] { return !sheet || sheet->isHidden(); }));
    // A page left disabled would be locked for good, since no sheet remains to release it.
    EXPECT_TRUE(page->isEnabled());
}

TEST_F(Controls, SpaceInAFreshWindowDoesNotCloseIt)
{
    show({});
    // No control has been given the focus here. If it had landed on the close button, Space would
    // press it.
    Widgets::press(window, Qt::Key_Space);
    EXPECT_TRUE(window.isVisible());
    Widgets::click(window, "Close window");
    EXPECT_FALSE(window.isVisible());
}

} // namespace

} // namespace tolvane
