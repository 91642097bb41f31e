#pragma once

#include "Tolvane/Design/GlassWindow.h"
#include "Tolvane/Onboarding/OnboardingFlow.h"

namespace tolvane {

/// The first-run window, "Welcome to Tolvane". It is made once and kept, so its steps and drafts outlast a close.
/// Closing it while the test records drops that take and stops the microphone.
class OnboardingWindow : public GlassWindow {
    Q_OBJECT

public:
    explicit OnboardingWindow(std::unique_ptr<OnboardingFlow> flow);
    ~OnboardingWindow() override;

    [[nodiscard]] OnboardingFlow& flow() { return *m_flow; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<OnboardingFlow> m_flow;
};

} // namespace tolvane
