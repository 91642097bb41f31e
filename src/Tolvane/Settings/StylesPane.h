#pragma once

#include "Tolvane/Settings/SettingsRows.h"

namespace tolvane {

/// For developers: the writing style of each application, and the rules that choose one for a browser page by its
/// title.
class StylesPane : public InstrumentSection {
    Q_OBJECT

public:
    explicit StylesPane(AppState& state);

private:
    [[nodiscard]] QWidget* addApplicationRow();
    [[nodiscard]] QWidget* addRuleRow();
    [[nodiscard]] QWidget* entryRow(const QString& title, DictationStyle style,
                                    std::function<void(DictationStyle)> restyle, std::function<void()> remove);
    void edit(const std::function<void(AppStyleConfig&)>& change);
    void showStyles();
    void restoreFocus(const QString& name, std::optional<std::pair<QVBoxLayout*, int>> place);

    AppState& m_state;
    Label* m_problem;
    QVBoxLayout* m_applications;
    QVBoxLayout* m_rules;
    std::optional<AppStyleConfig> m_shown;
};

} // namespace tolvane
