/*
 * Hosts the onboarding view in a glass window of fixed size, owns the flow behind it, and cancels
 * the test whenever the window is hidden.
 */
#include "Tolvane/Onboarding/OnboardingWindow.h"

#include "Tolvane/Onboarding/OnboardingView.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

constexpr double cornerRadius = 20;

} // namespace

OnboardingWindow::OnboardingWindow(std::unique_ptr<OnboardingFlow> flow)
    : GlassWindow(localized("Welcome to Tolvane")), m_flow(std::move(flow))
{
    // The parameter has been moved from by now, so the view must get the flow through m_flow.
    setContent(new OnboardingView(*m_flow));
    setCornerRadii({cornerRadius, cornerRadius, cornerRadius, cornerRadius});
    setFixedSize(OnboardingView::size);
}

OnboardingWindow::~OnboardingWindow() = default;

void OnboardingWindow::hideEvent(QHideEvent* event)
{
    m_flow->test().cancel();
    GlassWindow::hideEvent(event);
}

} // namespace tolvane
