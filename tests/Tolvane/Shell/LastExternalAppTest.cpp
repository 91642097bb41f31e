#include "Tolvane/Shell/LastExternalApp.h"

#include "support/Base/Gate.h"
#include "support/Base/Testing.h"
#include "support/StandIns/Shared.h"

#include <QTimer>

namespace tolvane {
namespace {

using testing::ElementsAre;

/// An application that answers the ping only when the test lets it.
class SlowWorkspace final : public Workspace {
public:
    std::optional<FrontApp> frontApp() override { return std::nullopt; }
    std::optional<FrontApp> lastExternal() override { return FrontApp{.bundleID = "Editor", .pid = 42, .window = 7}; }
    void activate(const FrontApp& app) override
    {
        steps.with([&](QStringList& done) { done << "activate " + QString::number(app.window); });
    }

    bool responds(const FrontApp&) override
    {
        steps.with([](QStringList& done) { done << "ping"; });
        // The gate comes first in the condition; testing `isFrozen` first would let a frozen
        // application skip the wait.
        return answer.pass() && !isFrozen;
    }

    Gate answer;
    bool isFrozen = false;
    Shared<QStringList> steps;
};

TEST(LastExternalApp, TheMainLoopGoesOnWhileTheApplicationIsPingedAndTheStepsKeepTheirOrder)
{
    for (const bool isFrozen : {false, true}) {
        const auto workspace = std::make_shared<SlowWorkspace>();
        workspace->isFrozen = isFrozen;
        QObject receiver;
        bringBackLastExternal(workspace, &receiver,
                              [&] { workspace->steps.with([](QStringList& done) { done << "type"; }); });

        ASSERT_FALSE(workspace->steps.get().contains("type")) << "the main thread waited for the ping";
        ASSERT_TRUE(waitFor([&] { return workspace->answer.waiting() == 1; }));
        bool answered = false;
        // This timer can fire only if the event loop turns while the ping is still held at the
        // gate.
        QTimer::singleShot(0, &receiver, [&] { answered = true; });
        EXPECT_TRUE(waitFor([&] { return answered; }));

        workspace->answer.open();
        // The callback logs the last step, so the list is complete once it ends with "type".
        ASSERT_TRUE(waitFor([&] { return workspace->steps.get().endsWith("type"); }));
        if (isFrozen)
            EXPECT_THAT(workspace->steps.get(), ElementsAre("ping", "type"));
        else
            EXPECT_THAT(workspace->steps.get(), ElementsAre("ping", "activate 7", "type"));
    }
}

} // namespace
} // namespace tolvane
