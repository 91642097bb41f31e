/*
 * Sends key presses to a private desktop and checks both sides of HotkeyMonitor: the events it
 * reports and the keys that still reach the focused window. The fixture opens that window and
 * collects the events, but leaves the monitor stopped, so a test can set shortcuts or try the bare
 * keys before start().
 */
#include "RealDesktop.h"
#include "Tolvane/Dictation/HotkeyMonitor.h"
#include "support/Targets/QtTarget.h"

namespace tolvane {
namespace {

using enum ScanCode;
using enum HotkeyMonitor::Event::Kind;
using testing::ElementsAre;

const Shortcut controlAltSpace = Shortcut::key(49, KeyFlags::control | KeyFlags::option, "Space");
const Shortcut controlAltX = Shortcut::key(7, KeyFlags::control | KeyFlags::option, "X");

class Hotkey : public RealDesktop {
protected:
    Hotkey()
    {
        monitor.onEvent = [this](const HotkeyMonitor::Event& event) { m_reported.push_back(event.kind); };
    }

    // Waits until `last` is the newest event, then hands over the list and empties it, so each
    // call returns only what came since the one before. After down has been fetched, a letter and
    // the release give {otherKey, up}.
    std::vector<HotkeyMonitor::Event::Kind> reportedUntil(HotkeyMonitor::Event::Kind last)
    {
        EXPECT_TRUE(waitFor([&] { return !m_reported.empty() && m_reported.back() == last; }));
        return std::exchange(m_reported, {});
    }

    bool targetShows(const QString& text)
    {
        return waitFor([&] { return target.text() == text; });
    }

    QtTarget target{{}};
    HotkeyMonitor monitor{desktop.keyboard};

private:
    std::vector<HotkeyMonitor::Event::Kind> m_reported;
};

TEST_F(Hotkey, AltHeldAloneDoesNotOpenTheMenu)
{
    // Shows first that Alt alone opens the menu. Escape then closes it, so that the later checks
    // start with the focus in the field.
    keys.tap({rightAlt});
    ASSERT_TRUE(waitFor([&] { return target.menuHasFocus(); })) << "It would, without us";
    keys.tap({escape});
    ASSERT_TRUE(waitFor([&] { return !target.menuHasFocus(); }));

    monitor.start();
    keys.down(rightAlt);
    EXPECT_THAT(reportedUntil(down), ElementsAre(down));
    keys.up(rightAlt);
    EXPECT_THAT(reportedUntil(up), ElementsAre(up));

    // With the menu open the text would not arrive in the field.
    EXPECT_EQ(insert("text").method, InsertionMethod::paste);
    EXPECT_TRUE(targetShows("text"));
}

TEST_F(Hotkey, TellsOurOwnKeysFromTheUsers)
{
    monitor.start();
    keys.down(rightSuper);
    EXPECT_THAT(reportedUntil(down), ElementsAre(down));

    std::ignore = insert("text");
    EXPECT_TRUE(targetShows("text"));
    keys.tap({x});
    keys.up(rightSuper);
    // One otherKey, for the x. The keys pressed by the insertion while Super was held must not be
    // reported.
    EXPECT_THAT(reportedUntil(up), ElementsAre(otherKey, up));
    EXPECT_TRUE(targetShows("textx"));
}

TEST_F(Hotkey, AKeyShortcutTypesNothingAndLeavesTheKeyboardToTheApplication)
{
    const Shortcut shiftX = Shortcut::key(7, KeyFlags::shift, "X");
    monitor.setShortcuts({shiftX});
    monitor.start();
    EXPECT_TRUE(monitor.isActiveTap());
    keys.tap({numLock});

    keys.down(leftShift);
    keys.down(x);
    EXPECT_THAT(reportedUntil(down), ElementsAre(down));
    // Shift goes up before X, and the shortcut still counts as held: up is reported only with the
    // release of X. Meanwhile "a" arrives as an ordinary letter.
    keys.up(leftShift);
    keys.tap({a});
    EXPECT_TRUE(targetShows("a")) << target.text();
    std::ignore = insert("b");
    EXPECT_TRUE(targetShows("ab")) << target.text();
    keys.up(x);
    EXPECT_THAT(reportedUntil(up), ElementsAre(otherKey, up));

    monitor.setSuspended(true);
    // While suspended, the monitor lets its own shortcut through, and the window gets a capital X.
    keys.tap({leftShift, x});
    EXPECT_TRUE(targetShows("abX")) << target.text();
}

TEST_F(Hotkey, OnlyListensForAKeyThatAnotherProgramHolds)
{
    HotkeyMonitor rival(connectToDesktop().keyboard);
    rival.setShortcuts({controlAltSpace});
    rival.start();
    monitor.setShortcuts({controlAltX, controlAltSpace});
    monitor.start();
    // Control+Alt+X is free, but one shortcut held elsewhere is enough to make the monitor a mere
    // listener.
    EXPECT_FALSE(monitor.isActiveTap());

    keys.tap({leftControl, leftAlt, space});
    EXPECT_THAT(reportedUntil(up), testing::Contains(down));

    rival.stop();
    // The same shortcuts are set once more so that the monitor tries for the key again.
    monitor.setShortcuts({controlAltX, controlAltSpace});
    EXPECT_TRUE(monitor.isActiveTap());
}

} // namespace
} // namespace tolvane
