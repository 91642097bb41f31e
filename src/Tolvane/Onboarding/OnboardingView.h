#pragma once

#include <QWidget>

class QStackedLayout;
class QVBoxLayout;

namespace tolvane {

class Button;
class Label;
class OnboardingFlow;
class OnboardingSidebar;

/// The steps of the first run: the list on the left, the current step's page on the right, and Back, Continue or
/// Done under it.
class OnboardingView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize size{820, 600};

    explicit OnboardingView(OnboardingFlow& flow);

private:
    [[nodiscard]] QLayout* makeFooter();
    void refresh();

    OnboardingFlow& m_flow;
    OnboardingSidebar* m_sidebar;
    Label* m_counter;
    QStackedLayout* m_pages;
    Label* m_problem;
    Button* m_back = nullptr;
    Button* m_continue = nullptr;
    Button* m_done = nullptr;
    QVBoxLayout* m_column = nullptr;
};

} // namespace tolvane
