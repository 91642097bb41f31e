#pragma once

#include "Tolvane/State/AppState.h"

#include <QWidget>

#include <map>

namespace tolvane {

class ScrollArea;

/// The settings page: one column of sections that scrolls. It goes to the section that `AppState::settingsSection`
/// asks for, and then clears the request. Recognition and styles show only in developer mode.
class SettingsView : public QWidget {
    Q_OBJECT

public:
    /// `header` stands above the sections. Without `onShowOnboarding` there is no way back to the setup assistant.
    SettingsView(AppState& state, std::function<void()> onShowOnboarding, QWidget* header = nullptr);

    /// Null for a section that is left out.
    [[nodiscard]] QWidget* section(SettingsSection section) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] QWidget* makeSection(SettingsSection section, const std::function<void()>& onShowOnboarding);
    void showDeveloperSections();
    void goToRequestedSection();

    AppState& m_state;
    std::map<SettingsSection, QWidget*> m_sections;
    ScrollArea* m_scroll;
};

} // namespace tolvane
