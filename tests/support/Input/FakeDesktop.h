#pragma once

#include "TolvanePlatform/Desktop/Input/DesktopAccess.h"
#include "support/Input/FakeField.h"
#include "support/Input/FakeKeyboard.h"
#include "support/Input/FakePasteboard.h"

namespace tolvane {

/// Set the public fields while no background work is under way.
class FakeWorkspace final : public Workspace {
public:
    std::optional<FrontApp> frontApp() override { return front; }
    std::optional<FrontApp> lastExternal() override { return external; }
    void activate(const FrontApp& app) override { front = app; }
    bool responds(const FrontApp&) override { return !isFrozen; }

    std::optional<FrontApp> front = FrontApp{.bundleID = "Editor", .name = "Editor", .pid = 42, .window = 7};
    std::optional<FrontApp> external;
    std::atomic<bool> isFrozen = false;
};

class FakeAccessibility final : public Accessibility {
public:
    std::shared_ptr<AccessibleElement> focusedElement(const std::optional<FrontApp>&) override { return focused; }

    std::shared_ptr<AccessibleElement> focused;
};

/// A desktop in memory, with an editor in front. Its `field` has the focus, and takes pastes as well as direct edits.
struct FakeDesktop {
    explicit FakeDesktop(Clock& clock);

    [[nodiscard]] DesktopAccess access() const
    {
        return {keyboard, workspace, accessibility, clipboard, primarySelection};
    }

    const std::shared_ptr<FakeKeyboard> keyboard;
    const std::shared_ptr<FakeWorkspace> workspace = std::make_shared<FakeWorkspace>();
    const std::shared_ptr<FakeAccessibility> accessibility = std::make_shared<FakeAccessibility>();
    const std::shared_ptr<FakePasteboard> clipboard = std::make_shared<FakePasteboard>();
    const std::shared_ptr<FakePasteboard> primarySelection = std::make_shared<FakePasteboard>();
    const std::shared_ptr<FakeField> field = std::make_shared<FakeField>();
};

} // namespace tolvane
