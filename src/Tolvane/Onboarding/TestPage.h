#pragma once

#include <QWidget>

namespace tolvane {

class DotMatrixText;
class FirstTest;
class GlassRecordButton;
class GlassWave;
class Label;

/// The last step: hold the big button, speak, let go, and read what came of it.
class TestPage : public QWidget {
    Q_OBJECT

public:
    explicit TestPage(FirstTest& test);

    [[nodiscard]] GlassRecordButton& button() const { return *m_button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QWidget* makeDisplay();
    void refresh();

    FirstTest& m_test;
    GlassWave* m_wave = nullptr;
    DotMatrixText* m_word = nullptr;
    GlassRecordButton* m_button;
    Label* m_label;
    Label* m_result;
};

} // namespace tolvane
