#pragma once

#include <QWidget>

namespace tolvane {

/// The left column of the onboarding window: the icon over the list of steps, the current one on a tab that joins
/// the page beside it.
class OnboardingSidebar : public QWidget {
    Q_OBJECT

public:
    static constexpr int columnWidth = 300;

    explicit OnboardingSidebar(const QStringList& steps);

    void setStep(int step);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class StepRow;

    std::vector<StepRow*> m_rows;
    int m_step = 0;
};

} // namespace tolvane
