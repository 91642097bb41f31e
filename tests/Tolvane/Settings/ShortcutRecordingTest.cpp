/*
 * Feeds scripted key events to a shortcut recorder and compares its answer after every event, then
 * checks how a wrapping row places items of given sizes. Small helpers build the events and
 * expected answers, and a table strings them into sequences. One recording takes a whole sequence,
 * because an answer depends on the events before it. The row is checked first as plain frame
 * arithmetic and then as the layout of a real widget.
 */
#include "Tolvane/Settings/ShortcutRecording.h"

#include "Tolvane/Settings/WrappingRow.h"
#include "support/Base/Testing.h"

#include <QWidget>

namespace tolvane {
namespace {

using Outcome = ShortcutRecording::Outcome;
using Answer = ShortcutRecording::Answer;
using enum KeyEvent::Kind;

constexpr quint64 shift = Shortcut::Modifier::shift;
constexpr quint64 control = Shortcut::Modifier::control;
constexpr quint64 option = Shortcut::Modifier::option;
constexpr quint64 command = Shortcut::Modifier::command;

// A modifier's press and release are the same kind of event, so only the flags tell them apart:
// the key's device mask here, 0 in `up`.
KeyEvent down(HotkeyKey key)
{
    return {flagsChanged, keyCode(key), deviceFlagMask(key)};
}

KeyEvent up(HotkeyKey key)
{
    return {flagsChanged, keyCode(key), 0};
}

KeyEvent press(qint64 code, quint64 modifiers = 0)
{
    return {keyDown, code, modifiers};
}

Answer recorded(const Shortcut& shortcut)
{
    return {Outcome::recorded, shortcut};
}

const Answer goesOn{Outcome::goesOn, std::nullopt};
const Answer refused{Outcome::refused, std::nullopt};
const Answer cancelled{Outcome::cancelled, std::nullopt};

// The answer is the one due right after this event, so a wrong answer in the middle of a sequence
// fails too.
struct Step {
    KeyEvent event;
    QString characters;
    Answer answer;
};

TEST(ShortcutRecording, EndsAsTheKeysSay)
{
    using enum HotkeyKey;
    constexpr qint64 letterK = 40;
    constexpr qint64 f5 = 96;
    constexpr qint64 escape = 53;
    constexpr qint64 space = 49;
    constexpr qint64 leftCommand = 55;
    // A lone modifier is recorded on its release, since a key may still follow its press. A
    // refusal does not end the recording: after two refused letters, Escape still cancels. Escape
    // itself depends on the modifiers: with none it cancels, with shift it is refused, with
    // command it is recorded.
    const std::vector<std::pair<const char*, std::vector<Step>>> cases{
        {"a modifier alone, released",
         {{down(rightOption), {}, goesOn}, {up(rightOption), {}, recorded(Shortcut::modifier(rightOption))}}},
        {"the left one",
         {{down(leftOption), {}, goesOn}, {up(leftOption), {}, recorded(Shortcut::modifier(leftOption))}}},
        {"fn", {{down(fn), {}, goesOn}, {up(fn), {}, recorded(Shortcut::modifier(fn))}}},
        {"shift alone is a shortcut",
         {{down(rightShift), {}, goesOn}, {up(rightShift), {}, recorded(Shortcut::modifier(rightShift))}}},
        {"the later modifier wins",
         {{down(rightOption), {}, goesOn},
          {down(rightCommand), {}, goesOn},
          {up(rightOption), {}, goesOn},
          {up(rightCommand), {}, recorded(Shortcut::modifier(rightCommand))}}},
        {"a key with a held modifier",
         {{down(rightOption), {}, goesOn},
          {press(letterK, option), "k", recorded(Shortcut::key(letterK, option, "K"))}}},
        {"Ctrl+Alt+Space",
         {{down(leftControl), {}, goesOn},
          {down(leftOption), {}, goesOn},
          {press(space, control | option), " ", recorded(Shortcut::key(space, control | option, "Space"))}}},
        {"a key that is no hotkey binds nothing",
         {{{flagsChanged, leftCommand, 0x8}, {}, goesOn}, {{flagsChanged, leftCommand, 0}, {}, goesOn}}},
        {"a plain letter",
         {{press(letterK), "k", refused}, {press(letterK, shift), "K", refused}, {press(escape), {}, cancelled}}},
        {"a refused key drops the pending modifier",
         {{down(rightShift), {}, goesOn}, {press(letterK, shift), "k", refused}, {up(rightShift), {}, goesOn}}},
        {"a function key alone", {{press(f5), {}, recorded(Shortcut::key(f5, 0, "F5"))}}},
        {"a function key with shift", {{press(f5, shift), {}, recorded(Shortcut::key(f5, shift, "F5"))}}},
        {"escape with shift", {{press(escape, shift), {}, refused}}},
        {"escape with super", {{press(escape, command), {}, recorded(Shortcut::key(escape, command, "Esc"))}}},
        {"caps lock and such are dropped",
         {{press(letterK, control | 0x10000 | 0x1), "k", recorded(Shortcut::key(letterK, control, "K"))}}},
        {"a release of an ordinary key", {{{keyUp, letterK, 0}, {}, goesOn}}},
    };
    for (const auto& [name, steps] : cases) {
        // Each case needs a fresh recording, or a modifier left pending by one would leak into the
        // next.
        ShortcutRecording recording;
        for (const Step& step : steps)
            EXPECT_EQ(recording.handle(step.event, step.characters), step.answer) << name;
    }
}

using Frames = std::vector<QRectF>;

TEST(WrappingRow, WrapsOnlyWhatDoesNotFit)
{
    const std::vector<QSizeF> sizes{{40, 20}, {50, 24}, {30, 20}};
    // Each item starts 8 after the end of the previous one: 40 + 8 = 48, then 48 + 50 + 8 = 106.
    // The last ends at 136, within 200.
    EXPECT_EQ(WrappingRow::frames(200, sizes, 8), (Frames{{0, 0, 40, 20}, {48, 0, 50, 24}, {106, 0, 30, 20}}));
    // 48 + 50 is 98, just over.
    EXPECT_EQ(WrappingRow::frames(97, sizes, 8), (Frames{{0, 0, 40, 20}, {0, 28, 50, 24}, {58, 28, 30, 20}}));
    // An exact fit stays on the line. The third item would end at 136, so it wraps below the
    // tallest item of the first line: 24 + 8 = 32.
    EXPECT_EQ(WrappingRow::frames(98, sizes, 8), (Frames{{0, 0, 40, 20}, {48, 0, 50, 24}, {0, 32, 30, 20}}));
    // Items wider than the row still get a line each, with no blank line before the first: 20 + 8
    // = 28, then 28 + 24 + 8 = 60.
    EXPECT_EQ(WrappingRow::frames(10, sizes, 8), (Frames{{0, 0, 40, 20}, {0, 28, 50, 24}, {0, 60, 30, 20}}));
    EXPECT_EQ(WrappingRow::frames(std::numeric_limits<double>::infinity(), sizes, 8).back(), QRectF(106, 0, 30, 20));
    EXPECT_TRUE(WrappingRow::frames(100, {}, 8).empty());
}

TEST(WrappingRow, PlacesItemsAtTheirOwnSizesFromTheBoundsOrigin)
{
    QWidget container;
    auto* row = new WrappingRow(8);
    std::vector<QWidget*> items;
    for (const int width : {40, 120, 30}) {
        auto* item = new QWidget;
        item->setFixedSize(width, 20);
        row->addWidget(item);
        items.push_back(item);
    }
    // The container takes over the row and its items, so nothing here deletes them.
    container.setLayout(row);
    row->setContentsMargins({});
    row->setGeometry({5, 7, 100, 300});
    EXPECT_EQ(items[0]->geometry(), QRect(5, 7, 40, 20));
    // Wider than the bounds: alone on its line, not squeezed.
    EXPECT_EQ(items[1]->geometry(), QRect(5, 35, 120, 20));
    EXPECT_EQ(items[2]->geometry(), QRect(5, 63, 30, 20));
    // Three lines of 20 and two gaps of 8 make 76; the origin's offset of 7 is not counted.
    EXPECT_EQ(row->heightForWidth(100), 76);
    // The hint is the unwrapped line: 40 + 8 + 120 + 8 + 30 = 206.
    EXPECT_EQ(row->sizeHint(), QSize(206, 20));
}

} // namespace
} // namespace tolvane
