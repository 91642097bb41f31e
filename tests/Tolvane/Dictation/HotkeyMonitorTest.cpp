/*
 * Feeds key events from a fake keyboard to the monitor and checks what it reports: a shortcut
 * going down or up, or another key pressed during the hold. The constructor turns each event into
 * a line of text, and reported() hands these lines over. The tests also cover which keys the
 * monitor claims from the system, and how suspending, stopping or a keyboard it can't yet listen
 * to changes that.
 */
#include "Tolvane/Dictation/HotkeyMonitor.h"

#include "support/Base/LogCapture.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Input/FakeKeyboard.h"

#include <QCoreApplication>

namespace tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr qint64 letterA = 0;
constexpr qint64 space = 49;
constexpr qint64 leftShift = 56;
constexpr qint64 leftOption = 58;
constexpr qint64 rightOption = 61;
constexpr quint64 controlOption = KeyFlags::control | KeyFlags::option;

class HotkeyMonitorTest : public testing::Test {
protected:
    HotkeyMonitorTest()
    {
        monitor.onEvent = [this](const HotkeyMonitor::Event& event) {
            const QString move = event.kind == HotkeyMonitor::Event::Kind::down ? "down " : "up ";
            m_reported.append(event.shortcut ? move + event.shortcut->displayName() : "other");
        };
    }

    // Empties the list as it returns it, so that each check sees only the events since the one
    // before.
    QStringList reported() { return std::exchange(m_reported, {}); }

    TestClock clock;
    std::shared_ptr<FakeKeyboard> keyboard = std::make_shared<FakeKeyboard>(clock);
    HotkeyMonitor monitor{keyboard, clock};
    const Shortcut chord = Shortcut::key(space, controlOption, "Space");

private:
    QStringList m_reported;
};

TEST_F(HotkeyMonitorTest, ReportsAModifierAndWhateverIsPressedWhileItIsHeld)
{
    // No shortcuts are set here, so the default applies, which includes the right Option key but
    // not the left one.
    monitor.start();
    keyboard->press(leftOption);
    keyboard->release(leftOption);
    keyboard->press(letterA);
    EXPECT_THAT(reported(), IsEmpty());

    keyboard->press(rightOption);
    // While the shortcut is held, only presses count as "other": this release is not reported, the
    // two presses after it are.
    keyboard->release(letterA);
    keyboard->press(leftShift);
    keyboard->press(letterA);
    keyboard->release(rightOption);
    EXPECT_THAT(reported(), ElementsAre("down Right Alt", "other", "other", "up Right Alt"));
}

TEST_F(HotkeyMonitorTest, AKeyShortcutNeedsItsExactModifiersOnlyToGoDown)
{
    monitor.setShortcuts({chord});
    monitor.start();
    // The extra Shift keeps the chord from going down, so its release reports no "up" either.
    keyboard->press(space, controlOption | KeyFlags::shift);
    keyboard->release(space, controlOption);
    EXPECT_THAT(reported(), IsEmpty());

    keyboard->press(space, controlOption);
    // Once the chord is down, letting go of a modifier doesn't end it; the release of Space does,
    // whatever modifiers are left.
    keyboard->release(leftOption, controlOption);
    keyboard->press(letterA);
    keyboard->release(space);
    EXPECT_THAT(reported(), ElementsAre("down Ctrl+Alt+Space", "other", "up Ctrl+Alt+Space"));
}

TEST_F(HotkeyMonitorTest, SuspendingGivesTheKeysBack)
{
    monitor.setShortcuts({chord, Shortcut::modifier(HotkeyKey::rightOption)});
    monitor.start();
    const Keyboard::Claim claim{{{space, controlOption}}, {rightOption}};
    EXPECT_EQ(keyboard->claimed, claim);

    monitor.setSuspended(true);
    // This press falls into the suspension, so its release after the resume must not be reported
    // as an "up" without a "down".
    keyboard->press(rightOption);
    EXPECT_EQ(keyboard->claimed, Keyboard::Claim{});

    monitor.setSuspended(false);
    keyboard->release(rightOption);
    EXPECT_EQ(keyboard->claimed, claim);
    EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(HotkeyMonitorTest, ThePressThatWasRecordedDoesNotStartATake)
{
    monitor.start();
    monitor.setSuspended(true);
    // Queued, so it runs from the event loop and not at this point. It moves the clock on by 1 ms
    // before it sets the chord and lifts the suspension, which puts the resume later than the
    // press.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            clock.advance(1ms);
            monitor.setShortcuts({chord});
            monitor.setSuspended(false);
        },
        Qt::QueuedConnection);
    keyboard->press(space, controlOption);
    EXPECT_THAT(reported(), IsEmpty());
}

TEST_F(HotkeyMonitorTest, RetriesUntilItCanListenAndSaysWhenThatIsAllItCanDo)
{
    const LogCapture log;
    keyboard->isObservable = keyboard->isPostable = keyboard->grantsClaims = false;
    monitor.setShortcuts({chord});
    monitor.start();
    clock.advance(4s);
    EXPECT_FALSE(monitor.isInstalled());
    EXPECT_THAT(log.lines(), IsEmpty());

    // Listening now works but claiming keys doesn't, so a retry installs the monitor in a
    // listen-only state and logs that once.
    keyboard->isObservable = keyboard->isPostable = true;
    clock.advance(2s);
    EXPECT_TRUE(monitor.isInstalled());
    EXPECT_FALSE(monitor.isActiveTap());
    EXPECT_THAT(log.lines(), ElementsAre(HasText("listen-only")));

    keyboard->press(space, controlOption);
    keyboard->grantsClaims = true;
    // Setting the shortcuts again repeats the claim, which is now granted. The chord is down
    // meanwhile, and its "up" must still arrive.
    monitor.setShortcuts({chord});
    keyboard->release(space);
    EXPECT_TRUE(monitor.isActiveTap());
    EXPECT_THAT(reported(), ElementsAre("down Ctrl+Alt+Space", "up Ctrl+Alt+Space"));

    monitor.stop();
    keyboard->press(space, controlOption);
    EXPECT_THAT(reported(), IsEmpty());
    EXPECT_EQ(keyboard->claimed, Keyboard::Claim{});
}

} // namespace
} // namespace tolvane
