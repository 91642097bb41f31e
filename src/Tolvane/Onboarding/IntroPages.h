#pragma once

#include <QWidget>

namespace tolvane {

class AppState;
class Label;

/// The first step: what the two shortcuts do, by the names that the settings give them now.
class WelcomePage : public QWidget {
    Q_OBJECT

public:
    explicit WelcomePage(AppState& state);

private:
    void refresh();

    AppState& m_state;
    Label* m_dictation;
    Label* m_command;
};

/// The second step: the three permissions, watched while the page shows.
class PermissionsPage : public QWidget {
    Q_OBJECT

public:
    PermissionsPage();
};

/// A page's title.
[[nodiscard]] Label* pageTitle(const QString& text);

} // namespace tolvane
