#include "TolvanePlatform/Desktop/SystemDesktop.h"

#include "TolvanePlatform/Desktop/AtSpi/AtSpiAccessibility.h"
#include "TolvanePlatform/Desktop/Capabilities.h"
#include "TolvanePlatform/Desktop/X11/X11Keyboard.h"
#include "TolvanePlatform/Desktop/X11/X11Pasteboard.h"
#include "TolvanePlatform/Desktop/X11/X11Workspace.h"

namespace tolvane {
namespace {

/// Under Wayland, X11 would show us the keys of a few applications and none of the others'. No hotkey at all is
/// better than one that works by chance.
class WaylandKeyboard final : public Keyboard {
public:
    bool canObserve() const override { return false; }
    bool canPost() const override { return false; }
    bool startObserving(Observer) override { return false; }
    void stopObserving() override {}
    bool claim(const Claim&) override { return false; }
    void post(Chord) override {}
};

} // namespace

DesktopAccess connectToDesktop(Clock& clock)
{
    return {
        .keyboard = Capabilities::isWaylandSession() ? std::make_shared<WaylandKeyboard>() : X11::openKeyboard(clock),
        .workspace = X11::openWorkspace(),
        .accessibility = AtSpi::openAccessibility(),
        .clipboard = X11::openPasteboard("CLIPBOARD"),
        .primarySelection = X11::openPasteboard("PRIMARY"),
    };
}

} // namespace tolvane
