/*
 * Feeds one state machine key events and ticks at made-up times and checks the action each
 * returns, so no test waits. A press starts a recording, and what follows decides whether it is
 * finished, cancelled or turned into a hands-free one. Calls build on the state left by earlier
 * ones, so their order and times matter.
 */
#include "TolvaneCore/Dictation/HotkeyStateMachine.h"

#include "support/Base/Testing.h"

namespace tolvane {
namespace {

using enum HotkeyStateMachine::Action;

class Hotkey : public testing::Test {
protected:
    void tapAt(Seconds time)
    {
        EXPECT_EQ(m_machine.keyDown(time), start);
        EXPECT_EQ(m_machine.keyUp(time + 0.125s), cancel);
    }

    // A press released after 0.125 s is a tap, one held for 0.25 s is speech, and a second press
    // may follow up to 0.5 s after the release.
    HotkeyStateMachine m_machine{0.25s, 0.5s};
};

TEST_F(Hotkey, HoldingIsPushToTalkUnlessAnotherKeyJoins)
{
    EXPECT_EQ(m_machine.keyDown(10s), start);
    EXPECT_EQ(m_machine.keyDown(10.125s), none);
    EXPECT_TRUE(m_machine.isRecording());
    EXPECT_EQ(m_machine.keyUp(10.25s), finish);

    // Neither a finished recording nor a cancelled chord counts as a first tap: the presses 0.05 s
    // and 0.1 s after a release both give a plain start.
    EXPECT_EQ(m_machine.keyDown(10.3s), start);
    EXPECT_EQ(m_machine.otherKeyPressed(), cancel);
    EXPECT_EQ(m_machine.keyUp(10.4s), none);
    EXPECT_EQ(m_machine.keyDown(10.5s), start);
}

TEST_F(Hotkey, ADoubleTapRecordsUntilTheNextPress)
{
    tapAt(10s);
    // The tap ended at 10.125 s, so 10.625 s is exactly the 0.5 s limit and still inside it.
    // Eighths of a second are exact in binary, which keeps this comparison reliable.
    EXPECT_EQ(m_machine.tick(10.625s, 900s), none);
    EXPECT_EQ(m_machine.keyDown(10.625s), startHandsFree);
    EXPECT_EQ(m_machine.keyUp(10.7s), none);
    EXPECT_EQ(m_machine.otherKeyPressed(), none);
    EXPECT_TRUE(m_machine.isHandsFree());
    EXPECT_EQ(m_machine.keyDown(30s), finish);
    // The press that ends hands-free recording stays spent until its release, so a key repeat must
    // not start a new one.
    EXPECT_EQ(m_machine.keyDown(30.05s), none);
    EXPECT_EQ(m_machine.keyUp(30.1s), none);
    EXPECT_EQ(m_machine.keyDown(30.2s), start);
}

TEST_F(Hotkey, TheSecondTapAndHandsFreeBothRunOut)
{
    tapAt(10s);
    tapAt(11s);
    EXPECT_EQ(m_machine.tick(11.75s, 900s), none);
    EXPECT_EQ(m_machine.state(), HotkeyStateMachine::State::idle);

    tapAt(12s);
    EXPECT_EQ(m_machine.keyDown(12.5s), startHandsFree);
    // Hands-free began at 12.5 s: at 912 s it has run 899.5 s, and at 912.5 s it reaches the 900 s
    // limit.
    EXPECT_EQ(m_machine.tick(912s, 900s), none);
    EXPECT_EQ(m_machine.tick(912.5s, 900s), finish);
    EXPECT_FALSE(m_machine.isRecording());
}

} // namespace
} // namespace tolvane
