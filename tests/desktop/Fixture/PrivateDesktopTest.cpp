#include "support/Desktop/PrivateDesktop.h"

#include "support/Base/Testing.h"

namespace tolvane {
namespace {

// When the other desktop tests fail together, this one tells whether the machine is to blame.
TEST(PrivateDesktop, EveryServiceComesUp)
{
    PrivateDesktop desktop;
    desktop.startDisplay();
    desktop.startCompositor();
    desktop.startTray();
    desktop.startAccessibility();
    desktop.startKeyring();
    desktop.startSound();

    EXPECT_EQ(desktop.play(synthesizeSpeech("hi"))->wait(), 0);
}

} // namespace
} // namespace tolvane
