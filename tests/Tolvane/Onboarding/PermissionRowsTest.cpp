/*
 * Checks how the state of the desktop becomes the three permission rows, first through `describe`
 * alone, then in the widget over made-up answers, and last against a private desktop with real
 * display, sound and accessibility services. The widget asks its sources at an interval while it
 * is visible and publishes the latest result through `shown()`, which is empty until the first
 * answer. With the made-up answers time passes only through `TestClock`, so a tick happens when a
 * test advances it.
 */
#include "Tolvane/Onboarding/PermissionRows.h"

#include "Tolvane/Design/Kit.h"
#include "support/Base/TestClock.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/Widgets/Widgets.h"

#include <atomic>
#include <mutex>

namespace tolvane {
namespace {

using namespace testing;

// The base that the cases below copy and then spoil in one respect, so a failing row points at the
// field that was changed.
constexpr Permissions allGiven{
    .microphone = CaptureAccess::authorized, .canType = true, .canObserveKeys = true, .assistiveAccess = true};

TEST(PermissionsTest, EachMissingCapabilitySaysWhatToDo)
{
    struct Case {
        const char* name;
        Permissions permissions;
        Permission row;
        bool granted;
        QString hintPart;
        PermissionAction action;
    };
    // Sets no more than the microphone and the session kind. On Wayland both keyboard rows must
    // then name the X11 session as the remedy, and not the missing extensions.
    Permissions wayland{.microphone = CaptureAccess::authorized, .isWayland = true};
    Permissions noExtensions = allGiven;
    noExtensions.canType = noExtensions.canObserveKeys = false;
    Permissions noServer = allGiven;
    noServer.microphone = CaptureAccess::noSoundServer;
    Permissions noDevice = allGiven;
    noDevice.microphone = CaptureAccess::noDevice;
    Permissions assistiveOff = allGiven;
    assistiveOff.assistiveAccess = false;
    Permissions assistiveUnknown = allGiven;
    // Unknown is a third state beside on and off: the row counts as given and offers nothing,
    // whereas `false` brings a hint and the key that turns it on.
    assistiveUnknown.assistiveAccess.reset();

    // Given and offering an action are independent: with assistive access off, Accessibility is
    // still granted, because typing works, but it has a hint and an action. Missing extensions are
    // the reverse, not granted and without an action.
    const std::vector<Case> cases{
        {"all given", allGiven, Permission::microphone, true, "", PermissionAction::none},
        {"all given", allGiven, Permission::accessibility, true, "", PermissionAction::none},
        {"all given", allGiven, Permission::inputMonitoring, true, "", PermissionAction::none},
        {"wayland", wayland, Permission::accessibility, false, "X11 session", PermissionAction::none},
        {"wayland", wayland, Permission::inputMonitoring, false, "X11 session", PermissionAction::none},
        {"wayland", wayland, Permission::microphone, true, "", PermissionAction::none},
        {"no extensions", noExtensions, Permission::accessibility, false, "XTest", PermissionAction::none},
        {"no extensions", noExtensions, Permission::inputMonitoring, false, "XInput 2", PermissionAction::none},
        {"no server", noServer, Permission::microphone, false, "PipeWire", PermissionAction::openSoundSettings},
        {"no device", noDevice, Permission::microphone, false, "Plug one in", PermissionAction::openSoundSettings},
        {"assistive off", assistiveOff, Permission::accessibility, true, "pastes",
         PermissionAction::enableAssistiveAccess},
        {"assistive unknown", assistiveUnknown, Permission::accessibility, true, "", PermissionAction::none},
    };
    for (const Case& test : cases) {
        const PermissionRow row = describe(test.row, test.permissions);
        EXPECT_EQ(row.granted, test.granted) << test.name << ' ' << row.title;
        EXPECT_EQ(row.action, test.action) << test.name << ' ' << row.title;
        // The empty case needs a branch of its own, since every string contains the empty one and
        // an unexpected hint would pass.
        if (test.hintPart.isEmpty())
            EXPECT_TRUE(row.hint.isEmpty()) << test.name << ' ' << row.title << ": " << row.hint;
        else
            EXPECT_TRUE(row.hint.contains(test.hintPart)) << test.name << ' ' << row.title << ": " << row.hint;
        // A title without an action would be a key that does nothing, and an action without a
        // title a key with no name; either one fails.
        EXPECT_EQ(row.actionTitle.isEmpty(), row.action == PermissionAction::none) << test.name;
    }
    EXPECT_EQ(describe(Permission::inputMonitoring, {}).title, "Input Monitoring");
}

/// A desktop whose answers the test sets, and which counts what it is asked.
class FakeDesktopAnswers {
public:
    PermissionSources sources()
    {
        // The functions hold `this`, so the object must outlive the rows that were given them.
        // `openSoundSettings` counts the call and then returns, through the comma, whether it is
        // to succeed.
        return {
            .read =
                [this] {
                    // The counter is atomic and the permissions are copied under the lock, so
                    // `read` may run on another thread while the test calls `set`.
                    ++reads;
                    const std::scoped_lock lock(m_mutex);
                    return m_permissions;
                },
            .askAssistiveAccess = [this](QObject*, const std::function<void(bool)>& done) { done(assistive); },
            .enableAssistiveAccess = [this] { assistive = true; },
            .openSoundSettings = [this] { return ++soundSettingsOpened, canOpenSoundSettings; },
        };
    }

    // Takes effect when the rows read next; nothing tells them of the change.
    void set(const Permissions& permissions)
    {
        const std::scoped_lock lock(m_mutex);
        m_permissions = permissions;
    }

    std::atomic<int> reads = 0;
    bool assistive = true;
    int soundSettingsOpened = 0;
    bool canOpenSoundSettings = true;

private:
    std::mutex m_mutex;
    Permissions m_permissions;
};

class PermissionRowsTest : public Test {
protected:
    PermissionRowsTest()
    {
        setSkin(&rows, Skin::glass());
        answers.set(allGiven);
    }

    // An ASSERT that fails in here leaves this helper and not the test that called it.
    void showAndWait()
    {
        Widgets::show(rows);
        ASSERT_TRUE(waitFor([&] { return rows.shown().has_value(); }));
    }

    [[nodiscard]] QStringList texts()
    {
        processEvents();
        return Widgets::texts(rows);
    }

    // Clock and answers are declared before the rows, so they are destroyed after them; the rows
    // use both for as long as they live.
    TestClock clock;
    FakeDesktopAnswers answers;
    PermissionRows rows{1s, clock, answers.sources()};
};

TEST_F(PermissionRowsTest, APermissionShowsAsGivenFromTheFirstTickThatFindsIt)
{
    Permissions missing = allGiven;
    missing.canObserveKeys = false;
    answers.set(missing);
    showAndWait();
    EXPECT_THAT(texts(), IsSupersetOf({"Microphone", "Accessibility", "Input Monitoring", "missing"}));
    EXPECT_THAT(Widgets::unnamedControls(rows), IsEmpty());
    Widgets::savePicture(rows, "permission-rows");

    answers.set(allGiven);
    // The rows are made with an interval of 1 s, so this is exactly one tick.
    clock.advance(1s);
    ASSERT_TRUE(waitFor([&] { return rows.shown() == allGiven; }));
    EXPECT_THAT(texts(), Not(Contains("missing")));
    const auto lamps = rows.findChildren<LED*>();
    ASSERT_EQ(lamps.size(), 3);
    EXPECT_TRUE(std::ranges::all_of(lamps, &LED::isLit));
}

TEST_F(PermissionRowsTest, HiddenRowsAskNothing)
{
    showAndWait();
    rows.hide();
    // Noted after hiding. The 5 s that follow would be five ticks for visible rows, yet the count
    // must stay the same.
    const int reads = answers.reads;
    clock.advance(5s);
    processEvents();
    EXPECT_EQ(answers.reads, reads);

    // Showing the rows asks again without the clock being moved, so they don't come back with old
    // answers.
    rows.show();
    EXPECT_TRUE(waitFor([&] { return answers.reads > reads; }));
}

TEST_F(PermissionRowsTest, TheKeysDoWhatTheirRowsOffer)
{
    Permissions noMicrophone = allGiven;
    noMicrophone.microphone = CaptureAccess::noDevice;
    answers.set(noMicrophone);
    // The permissions set above still say that assistive access is on. "Turn on" appears
    // nonetheless, so the answer of `askAssistiveAccess` takes precedence over what `read`
    // returned.
    answers.assistive = false;
    answers.canOpenSoundSettings = false;
    showAndWait();
    ASSERT_TRUE(waitFor([&] { return Widgets::shows(rows, "Turn on"); }));
    // Hints wrap, so the height is taken for the chosen width; otherwise the picture could cut
    // rows off.
    rows.resize(440, rows.heightForWidth(440));
    Widgets::savePicture(rows, "permission-keys");

    Widgets::click(rows, "Sound settings");
    EXPECT_EQ(answers.soundSettingsOpened, 1);
    EXPECT_TRUE(waitFor([&] { return texts().join(' ').contains("No sound settings are installed"); }));

    Widgets::click(rows, "Turn on");
    EXPECT_TRUE(answers.assistive);
    // The clock stands still here: after the click the rows must ask again on their own for the
    // key to disappear.
    EXPECT_TRUE(waitFor([&] { return !Widgets::shows(rows, "Turn on"); }));
}

TEST(PermissionRowsOnADesktop, FollowTheDesktopAndTurnOnAssistiveTechnologies)
{
    PrivateDesktop desktop;
    desktop.startDisplay();
    desktop.startSound();
    desktop.startAccessibility();
    PermissionRows rows(0.1s);
    Widgets::show(rows);
    // Tests `shown()` first, as it holds nothing before the first answer.
    const auto shows = [&](CaptureAccess microphone) {
        return rows.shown() && rows.shown()->microphone == microphone && rows.shown()->canType &&
               rows.shown()->canObserveKeys && !rows.shown()->isWayland;
    };
    EXPECT_TRUE(waitFor([&] { return shows(CaptureAccess::authorized); }));
    // Compared with `false` instead of negated, because an unknown state is empty and must not
    // count as off.
    EXPECT_TRUE(waitFor([&] { return rows.shown()->assistiveAccess == false; }));
    Widgets::click(rows, "Turn on");
    EXPECT_TRUE(waitFor([&] { return rows.shown()->assistiveAccess == true; }));
    EXPECT_FALSE(Widgets::shows(rows, "Turn on"));

    desktop.stopSound();
    EXPECT_TRUE(waitFor([&] { return shows(CaptureAccess::noSoundServer); }));
    EXPECT_TRUE(Widgets::shows(rows, "No sound server answers. Start PipeWire or PulseAudio."));
}

} // namespace
} // namespace tolvane
