#pragma once

#include "Tolvane/Settings/SettingsRows.h"

#include <map>

namespace tolvane {

/// Whether the services are called with the user's own keys or through the account, the four keys themselves, and
/// their import from a .env file.
class KeysPane : public InstrumentSection {
    Q_OBJECT

public:
    explicit KeysPane(AppState& state);

private:
    [[nodiscard]] QWidget* keyRow(APIKeyName name);
    void saveKey(APIKeyName name);
    void chooseEnvFile();
    void importFrom(const QString& path);
    void showKeys();

    AppState& m_state;
    Label* m_problem;
    Label* m_notice;
    SegmentedPicker* m_mode;
    std::map<APIKeyName, SecureField*> m_fields;
};

} // namespace tolvane
