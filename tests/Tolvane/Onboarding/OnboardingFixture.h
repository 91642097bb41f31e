#pragma once

#include "Tolvane/Onboarding/OnboardingWindow.h"
#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Base/Background.h"
#include "support/Audio/FakeCapture.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/Diagnostics/RecordedDiagnostics.h"
#include "support/StandIns/StandIns.h"
#include "support/Widgets/Widgets.h"

namespace tolvane {

/// The onboarding window over a keyring of its own and the stand-ins, with a microphone that the test plays into.
class OnboardingFixture : public testing::Test {
protected:
    struct WithKeyring : PrivateDesktop {
        WithKeyring() { startKeyring(); }
    };

    OnboardingFixture()
    {
        EXPECT_TRUE(waitFor([&] { return !state.readingKeys(); }));
        flow.onRebuild = [this] { ++rebuilds; };
        flow.onFinish = [this] { window.close(); };
    }

    ~OnboardingFixture() override { EXPECT_TRUE(stopBackgroundWork(30s)); }

    void useOwnKeys(bool on)
    {
        state.editSettings([&](TolvaneSettings& settings) { settings.useOwnKeys = on; });
    }

    /// Shows the window at `step`, as the user gets there.
    void showAt(int step)
    {
        Widgets::show(window);
        while (flow.step() < step)
            Widgets::click(window, "Continue");
    }

    [[nodiscard]] QStringList texts()
    {
        processEvents();
        return Widgets::texts(window);
    }

    [[nodiscard]] bool shows(const QString& text) { return texts().contains(text); }

    /// Waits until the keyring holds `value` for `name`, or nothing for an absent one.
    [[nodiscard]] bool awaitKey(APIKeyName name, const std::optional<QString>& value)
    {
        return waitFor([&] { return state.keychain->key(name) == value; });
    }

    [[nodiscard]] std::vector<QString> problemCodes() const
    {
        std::vector<QString> codes;
        for (const auto& problem : diagnostics.problems())
            codes.push_back(problem.code.text());
        return codes;
    }

    WithKeyring desktop;
    StandIns services;
    RecordedDiagnostics diagnostics;
    const KeychainKeyStore keyring{"com.tolvane.mac"};
    AppState state;
    FakeCapture* const microphone = new FakeCapture;
    OnboardingWindow window{std::make_unique<OnboardingFlow>(
        state, std::make_unique<FirstTest>(state, std::unique_ptr<CaptureSource>(microphone)))};
    OnboardingFlow& flow = window.flow();
    int rebuilds = 0;
};

} // namespace tolvane
