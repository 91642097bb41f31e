/*
 * Puts the sidebar beside a column of step counter, page, problem line and footer, and keeps them
 * in line with the flow. The footer's buttons only call the flow; its changed signal, or a change
 * of keys or settings in the app state, leads back to refresh. There the current step is read
 * afresh and each part is set from it, so the view holds no step of its own.
 */
#include "Tolvane/Onboarding/OnboardingView.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Onboarding/AccountPage.h"
#include "Tolvane/Onboarding/IntroPages.h"
#include "Tolvane/Onboarding/OnboardingFlow.h"
#include "Tolvane/Onboarding/OnboardingSidebar.h"
#include "Tolvane/Onboarding/TestPage.h"
#include "Tolvane/State/AppState.h"

#include <QStackedLayout>

namespace tolvane {
namespace {

constexpr int testSpacing = 12;
constexpr int stepSpacing = 16;

} // namespace

OnboardingView::OnboardingView(OnboardingFlow& flow)
    : m_flow(flow), m_sidebar(new OnboardingSidebar(flow.steps())),
      m_counter(new Label({}, Fonts::monospaced(11), Tone::muted)), m_pages(new QStackedLayout),
      m_problem(new Label({}, Fonts::system(12), Tone::error))
{
    setFixedSize(size);
    // The pages must be added in the order of the flow's steps, because refresh uses the step
    // number as the index into this stack.
    m_pages->addWidget(new WelcomePage(flow.state));
    m_pages->addWidget(new PermissionsPage);
    m_pages->addWidget(new AccountPage(flow, AudioDevices::inputs()));
    m_pages->addWidget(new TestPage(flow.test()));

    // makeFooter fills in the three button pointers, which are null until then, and refresh uses
    // them and m_column. Both must be set before the first refresh.
    m_column = vstack({m_counter, Stretched{boxed(m_pages)}, m_problem, makeFooter()}, stepSpacing, {40, 44, 40, 30});
    setLayout(hstack({m_sidebar, m_column}, 0));

    connect(&flow, &OnboardingFlow::changed, this, &OnboardingView::refresh);
    // Whether the sign-in form shows follows the keyring and the account mode.
    connect(&flow.state, &AppState::keysChanged, this, &OnboardingView::refresh);
    connect(&flow.state, &AppState::settingsChanged, this, &OnboardingView::refresh);
    refresh();
}

QLayout* OnboardingView::makeFooter()
{
    m_back = new Button(localized("Back"), ButtonStyle::plain, [this] { m_flow.goBack(); });
    m_back->setFont(Fonts::system(13));
    m_continue = new Button(localized("Continue"), ButtonStyle::prime, [this] { m_flow.goOn(); });
    m_done = new Button(localized("Done"), ButtonStyle::prime, [this] { m_flow.finish(); });
    m_done->setDefaultAction();
    return hstack({m_back, Stretch{}, m_continue, m_done});
}

void OnboardingView::refresh()
{
    const int step = m_flow.step();
    const int count = static_cast<int>(m_flow.steps().size());
    m_sidebar->setStep(step);
    m_counter->setText(QString::asprintf("step %02d / %02d", step + 1, count));
    // Compared before the index is set, while the stack still holds the old page. Steps past the
    // last page share it: with four pages, steps 3 and 4 both give index 3, so going between them
    // is no change of page and leaves the focus alone.
    const bool changesPage = m_pages->currentIndex() != std::min(step, m_pages->count() - 1);
    m_pages->setCurrentIndex(std::min(step, m_pages->count() - 1));
    m_column->setSpacing(step == OnboardingFlow::firstTest ? testSpacing : stepSpacing);
    // A problem with the keys takes precedence over one with the settings; with neither, the text
    // is empty.
    m_problem->setTextOrHide(m_flow.keysProblem().value_or(m_flow.settingsProblem().value_or(QString())));

    m_back->setVisible(step >= 1);
    m_continue->setVisible(!m_flow.isLastStep());
    // While the sign-in form shows, Return in its field submits the form, so Continue is not the
    // default action then.
    m_continue->setDefaultAction(!m_flow.isLastStep() && !m_flow.showsSignInForm());
    m_done->setVisible(m_flow.isLastStep());
    // The keyboard starts on the new page, not on a key that has just gone.
    if (changesPage && isVisible())
        m_pages->currentWidget()->setFocus();
}

} // namespace tolvane
