/*
 * Builds the two gallery pages out of components put by hand into fixed states, so that one look
 * or one picture shows the states side by side. Small functions each make one titled section and
 * return it without a parent; controlsPage and displaysPage pass these sections to twoColumns,
 * which lays them out in a scroll area. Sample data is constant or computed from a formula, so it
 * is the same in each run. No skin is chosen here: that is left to whoever puts the page in a
 * window.
 */
#include "Pages.h"

#include "Tolvane/Design/Kit.h"

#include <QCheckBox>
#include <QRadioButton>

#include <cmath>

namespace tolvane::Gallery {

namespace {

QWidget* titled(const QString& title, QLayout* content)
{
    return boxed(vstack({new Label(title, Fonts::monospaced(11), Tone::muted), content}, 10));
}

// Returns the widget under its own type, so a caller can still use that type's methods, as
// settings does with the slider. A height of 0 leaves the height to the layout.
template <class Widget>
Widget* sized(Widget* widget, int width, int height = 0)
{
    widget->setFixedWidth(width);
    if (height > 0)
        widget->setFixedHeight(height);
    return widget;
}

// Hands the widget back so that it can be disabled in the middle of an expression.
QWidget* disabled(QWidget* widget)
{
    widget->setEnabled(false);
    return widget;
}

QWidget* buttons()
{
    const std::vector<std::pair<QString, ButtonStyle>> styles{
        {"Continue", ButtonStyle::prime},  {"Stop", ButtonStyle::rec},           {"Save", ButtonStyle::ink},
        {"Import", ButtonStyle::standard}, {"Delete", ButtonStyle::destructive}, {"Small", ButtonStyle::small},
        {"Copy", ButtonStyle::link},       {"Back", ButtonStyle::plain}};
    auto* resting = hstack({}, 12);
    auto* pressed = hstack({}, 12);
    auto* unavailable = hstack({}, 12);
    // A widget can sit in just one layout, so each style needs three separate buttons, one for
    // each row.
    for (const auto& [title, style] : styles) {
        auto* down = new Button(title, style);
        // Sets the pressed look without a mouse, and it stays until something changes it.
        down->setDown(true);
        append(resting, new Button(title, style));
        append(pressed, down);
        append(unavailable, disabled(new Button(title, style)));
    }
    // The stretch takes up the spare width, which keeps the buttons together at the left.
    for (auto* row : {resting, pressed, unavailable})
        append(row, Stretch{});
    return titled("buttons: resting, pressed, disabled", vstack({resting, pressed, unavailable}, 14));
}

QWidget* fields()
{
    auto* secret = new SecureField("Key");
    secret->setText("a secret key");
    // The text set below has two lines, matching the 2 given here.
    auto* editor = new TextEditor("Instructions", {}, 2);
    editor->setPlainText("Summarise the call in five lines.\nList what was decided.");
    return titled(
        "fields",
        vstack({hstack({new SearchField("Search"), new TextField("Link", "Paste a link"), secret}, 12), editor}, 12));
}

QWidget* choices()
{
    auto* add = new Button("New template");
    add->setSymbol(Symbol::plus);
    auto* check = new QCheckBox("Send the slides");
    // One box is ticked and the other, added further down, is not, so both states can be seen.
    check->setChecked(true);
    auto* done = Progress::bar("Upload");
    // Fixed fractions stand still, so the bar and the ring show a part-filled state without any
    // work going on.
    done->setFraction(0.6);
    auto* used = Progress::ring("Allowance", 26);
    used->setFraction(0.35);
    return titled(
        "choices and progress",
        vstack({hstack({new SegmentedPicker("Dictionary", {{"words", "Words"}, {"snippets", "Snippets"}}, "words"),
                        new Chip("English", true), new Chip("Română"), add, new SymbolButton(Symbol::trash, "Delete"),
                        Stretch{}},
                       10),
                hstack({check, new QCheckBox("Call Ana"), new QRadioButton("Short"), new Spinner, used, done}, 14)},
               14));
}

QWidget* settings()
{
    // With steps of 0.05 from 0 to 1, the 0.6 set below lies exactly on the twelfth step.
    auto* slider = sized(new Slider("Volume", 0, 1, 0.05), 180);
    slider->setNumber(0.6);
    auto* microphone = new Picker("Microphone", {{"", "System default"}, {"usb", "USB headset"}, {"cam", "Webcam"}});
    // The rows cover the different shapes a row can take: with a hint, with one control, with two
    // in a stack, and stacked. The last row has no divider because no other row follows it.
    return new InstrumentSection(
        "a", "input",
        {new InstrumentRow("Microphone", sized(microphone, 180), {.showDivider = true}),
         new InstrumentRow(
             "Keep history", new HardwareSwitch("Keep history", true),
             {.hint = "Your last 200 dictations are stored only on this computer, and you can delete them at any time.",
              .showDivider = true}),
         new InstrumentRow("Sounds", hstack({slider, new HardwareSwitch("Sounds", false)}, 16), {.showDivider = true}),
         new InstrumentRow("Pause", new Stepper("Pause", 1, 9, 1, [](int value) { return QString("%1 s").arg(value); }),
                           {.showDivider = true}),
         new InstrumentRow("Shortcut",
                           hstack({new Keycap("Alt", "right"), new Keycap("Super", "right"), Stretch{}}, 12),
                           {.stacked = true})});
}

// The title is the stretched item, so it takes the width left between the lamp and the chevron,
// and its limit of one line keeps a long title from making the row taller. The row is checkable
// because its checked state is what shows the selection.
QWidget* noteRow(const QString& title, const QString& templateID, bool selected)
{
    auto* row = new RowButton(
        title,
        hstack({new LED(GlassPalette::templateDot(templateID), true, 8), Stretched{(new Label(title))->setLineLimit(1)},
                new SymbolView(Symbol::chevronRight, 10, Tone::muted)},
               10, padding(16, 12)),
        {});
    row->setCheckable(true);
    row->setChecked(selected);
    return row;
}

QWidget* notes()
{
    // One row is selected and short; the other is unselected and has a title too long for its
    // width, to show how it is cut.
    return new InstrumentSection(
        "b", "long list",
        {noteRow("Weekly planning", "standup", true),
         noteRow("An interview whose title runs on for so long that there is no room for all of it in one row",
                 "interview", false)},
        true);
}

// Makes 120 levels that rise and fall like speech and stay between 0.1 and 0.9. Index 0 gives 0.1,
// index 1 about 0.52 and index 3 about 0.90. Having no randomness, it gives the same wave each
// time.
std::vector<float> speechLevels()
{
    std::vector<float> levels(120);
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = static_cast<float>(std::abs(std::sin(static_cast<double>(i) * 0.55)) * 0.8 + 0.1);
    return levels;
}

// The fixed height must suit the content: the default serves one line of small dots, while
// dotDisplays passes 64 for two lines and 70 for large dots.
QWidget* display(QWidget* content, int height = 44)
{
    auto* panel = new GlassDisplay(14, vstack({content}, 0, padding(0, 6)));
    panel->setFixedHeight(height);
    return panel;
}

QWidget* dotDisplays()
{
    auto* dots = new DotWave(Theme::rec, 3, 1.5, 7);
    dots->setLevels(speechLevels());
    // This one is not wrapped by display, so no fixed height is set on it here.
    auto* well = new DisplayWindow(10, vstack({dots}, 0, padding(0, 8)));
    // The samples mix plain letters with Romanian and German ones, Cyrillic and Chinese, to show
    // how the dot text copes with each. They also vary the dot size, the number of lines, the
    // alignment, the fitting and whether unlit dots are drawn.
    return titled(
        "dot matrix",
        vstack(
            {display(new DotMatrixText("Listening · 00:42", GlassPalette::pillRecText, {.showUnlit = true})),
             display(new DotMatrixText("Știri în 5 min. The quick brown fox jumps over the lazy dog (100%)!", Qt::white,
                                       {.dot = 1.8, .gap = 0.7, .lines = 2, .showUnlit = true, .alignTrailing = true}),
                     64),
             display(
                 new DotMatrixText("Große Straße", GlassPalette::pillCommandText, {.dot = 8, .gap = 3, .fits = true}),
                 70),
             display(new DotMatrixText("Привет, мир. 你好", Qt::white, {})), well},
            10));
}

QWidget* waves()
{
    // One wave is given levels and the other is only switched to processing, so the two looks can
    // be compared.
    auto* speaking = new GlassWave;
    speaking->setLevels(speechLevels());
    auto* processing = new GlassWave;
    processing->setProcessing(true);
    return titled("waves", hstack({display(speaking), display(processing)}, 10));
}

QWidget* recordButtons()
{
    using Phase = GlassRecordButton::Phase;
    auto* row = hstack({}, 0, padding(0, 8));
    // The phase is set directly, so no recording has to run for the button to show it.
    for (const Phase phase : {Phase::idle, Phase::recording, Phase::writing}) {
        auto* button = new GlassRecordButton(120, "Hold to talk");
        button->setPhase(phase);
        append(row, button);
    }
    return titled("record button: idle, recording, writing", row);
}

QWidget* symbols()
{
    constexpr int perRow = 17;
    auto* grid = new QGridLayout;
    grid->setSpacing(12);
    // Relies on the symbols being numbered without gaps from 0 and on xmark being the last; a
    // symbol added after xmark would not be shown. With 17 in a row, index 20 lands in row 1,
    // column 3, both counted from 0.
    for (int index = 0; index <= static_cast<int>(Symbol::xmark); ++index)
        grid->addWidget(new SymbolView(static_cast<Symbol>(index), 15), index / perRow, index % perRow);
    return titled("symbols", grid);
}

QWidget* lamps()
{
    auto* row = hstack({}, 16, padding(6, 4));
    // The lit lamps differ in their own colour and share the unlit one; the unlit lamps below do
    // the opposite.
    for (const QColor& color : {GlassPalette::ok.color(), Theme::rec.color(), Theme::cmdDot.color()})
        append(row, new LED(color, true, 10, Theme::ledOff));
    for (const QColor& off : {GlassPalette::lampOff.color(), Theme::ledOff.color()})
        append(row, new LED(Theme::rec, false, 10, off));
    append(row, Stretch{});
    return titled("lamps: lit, unlit", row);
}

// Takes the lists by value because it adds a stretch to the end of each. That keeps the sections
// at the top when one column is shorter than the other. Both columns are stretched, so they share
// the width.
QWidget* twoColumns(std::vector<StackItem> left, std::vector<StackItem> right)
{
    left.emplace_back(Stretch{});
    right.emplace_back(Stretch{});
    return new ScrollArea(
        hstack({Stretched{boxed(vstack(left, 24))}, Stretched{boxed(vstack(right, 24))}}, 32, {28, 48, 28, 28}));
}

} // namespace

// The gallery's pop-up pictures search this page for a Picker and a TextEditor and use what they
// find without a check, so it must keep at least one of each.
QWidget* controlsPage()
{
    return twoColumns({new Label("Controls", Fonts::system(28, QFont::Bold)), buttons(), fields(), choices()},
                      {settings(), notes()});
}

QWidget* displaysPage()
{
    // The empty state gets a real button, so the picture includes the action offered beneath the
    // text.
    auto* empty = new EmptyState(Symbol::person2, "No meetings yet", "Start one, and its notes show up here.",
                                 new Button("Start meeting", ButtonStyle::ink));
    return twoColumns({new Label("Displays", Fonts::system(28, QFont::Bold)), dotDisplays(), waves()},
                      {recordButtons(), lamps(), symbols(), new InstrumentCard(vstack({empty}))});
}

} // namespace tolvane::Gallery
