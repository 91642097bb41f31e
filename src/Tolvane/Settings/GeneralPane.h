#pragma once

#include "Tolvane/Settings/SettingsRows.h"

namespace tolvane {

class ShortcutRecorder;
class WrappingRow;

/// The shortcuts, the spoken languages, the switches, the hands-free limit and what dictating has saved so far.
class GeneralPane : public InstrumentSection {
    Q_OBJECT

public:
    /// Without `onShowOnboarding` there is no way back to the setup assistant.
    GeneralPane(AppState& state, std::function<void()> onShowOnboarding);

protected:
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] QWidget* shortcutRow(const QString& title, const QString& hint, ShortcutRecorder* recorder);
    [[nodiscard]] QWidget* languagesRow();
    [[nodiscard]] QWidget* loginRow();
    [[nodiscard]] QWidget* statisticsRow();
    void setLaunchAtLogin(bool on);
    void toggleLanguage(const QString& code);
    void showSettings();
    void showLanguages();
    void showStatistics();

    AppState& m_state;
    Label* m_problem;
    ShortcutRecorder* m_dictation;
    ShortcutRecorder* m_command;
    Label* m_sameShortcuts;
    WrappingRow* m_languages;
    HardwareSwitch* m_launchAtLogin;
    HardwareSwitch* m_learn;
    HardwareSwitch* m_reports;
    Stepper* m_handsFree;
    /// Only while developer tools are unlocked.
    HardwareSwitch* m_developer = nullptr;
    Label* m_today;
    Label* m_month;
    Label* m_allTime;
};

} // namespace tolvane
