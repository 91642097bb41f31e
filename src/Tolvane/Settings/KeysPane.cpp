/*
 * Lets the user pick between the account and their own keys, and edits or imports those keys. The
 * picker writes a setting, while typed and imported keys go to the keyring through
 * AppState::changeKeys, whose callback reports the outcome and starts the final transcripts if
 * something was stored. showKeys brings the stored state back into the picker and the fields when
 * the settings change.
 */
#include "Tolvane/Settings/KeysPane.h"

#include "TolvaneCore/Settings/EnvKeyStore.h"
#include "TolvanePlatform/Base/Background.h"

namespace tolvane {
namespace {

// These name the picker's two choices. The picked mode is a QString, so comparing it with them
// compares the text, not the pointers.
constexpr auto ownKeys = "own";
constexpr auto account = "account";

} // namespace

KeysPane::KeysPane(AppState& state)
    : InstrumentSection("g", localized("keys")), m_state(state), m_problem(problemLine()),
      m_notice(new Label({}, Fonts::system(12), Tone::muted)),
      m_mode(new SegmentedPicker(localized("Services"),
                                 {{account, localized("Tolvane account")}, {ownKeys, localized("My own keys")}}, {}))
{
    m_notice->setContentsMargins(16, 4, 16, 10);
    m_notice->hide();
    body()->addWidget(new InstrumentRow(
        localized("Services"), m_mode,
        {.hint = localized("Your own keys are sent only to their own services."), .showDivider = true}));
    // A new value of APIKeyName gets its row by itself, but the import message that speaks of four
    // keys has to be changed by hand.
    for (const APIKeyName name : allCases<APIKeyName>())
        body()->addWidget(keyRow(name));
    auto* import = new Button(localized("Import .env file…"), ButtonStyle::standard, [this] { chooseEnvFile(); });
    body()->addWidget(new InstrumentRow(
        localized("Import"), import, {.hint = localized("Takes the keys of a .env file, such as ANTHROPIC_API_KEY.")}));
    body()->addWidget(m_notice);
    body()->addWidget(m_problem);

    connect(m_mode, &SegmentedPicker::picked, this, [this](const QString& mode) {
        changeSettings(m_state, m_problem,
                       [&](TolvaneSettings& settings) { settings.chooseAccountMode(mode == ownKeys); });
    });
    connect(&state, &AppState::settingsChanged, this, &KeysPane::showKeys);
    showKeys();
}

QWidget* KeysPane::keyRow(APIKeyName name)
{
    auto* field = new SecureField(displayName(name), localized("Not set"));
    field->setMinimumWidth(260);
    m_fields[name] = field;
    // This also comes when the field merely loses the focus, so saveKey has to cope with text that
    // hasn't changed.
    connect(field, &QLineEdit::editingFinished, this, [this, name] { saveKey(name); });
    return new InstrumentRow(displayName(name), field, {.showDivider = true});
}

void KeysPane::saveKey(APIKeyName name)
{
    SecureField* field = m_fields.at(name);
    const QString typed = field->text().trimmed();
    // A key that isn't set counts as empty text, so leaving an empty field doesn't touch the
    // keyring either.
    if (typed == m_state.keychain->key(name).value_or(QString()))
        return;
    const auto store = [typed, name](const KeychainKeyStore& keys) {
        // An emptied field removes the key instead of storing an empty one.
        return keys.set(typed.isEmpty() ? std::nullopt : std::optional(typed), name);
    };
    m_state.changeKeys(store, this, [this, name](bool stored) {
        m_problem->setTextOrHide(
            stored ? QString()
                   : localized("The keyring didn't take the %1 key, so it isn't saved.").arg(displayName(name)));
        if (stored)
            m_state.runFinalTranscripts(false);
    });
}

void KeysPane::chooseEnvFile()
{
    // The name .env begins with a dot, so the chooser would otherwise hide the very file that is
    // wanted.
    FileChooser{.title = localized("Import keys"), .showsHiddenFiles = true}.open(
        this, [this](const QString& path) { importFrom(path); });
}

void KeysPane::importFrom(const QString& path)
{
    m_problem->setTextOrHide({});
    // Shared by the import, which fills it, and the callback, which reads it; both may run after
    // this function has returned.
    auto imported = std::make_shared<KeychainKeyStore::Imported>();
    const auto import = [path, imported](const KeychainKeyStore& keys) {
        *imported = keys.importKeys(EnvKeyStore::load(path));
        return !imported->refused;
    };
    m_state.changeKeys(import, this, [this, imported](bool stored) {
        // A refusal doesn't rule out that other keys were taken. Then the problem and the number
        // of imported keys are shown together, and the transcripts still run.
        if (!stored)
            m_problem->setTextOrHide(localized("The keyring didn't take every key of that file."));
        m_notice->setTextOrHide(
            imported->keys == 0
                ? localized("That file holds none of the four keys.")
                : localized(imported->keys == 1 ? "Imported 1 key." : "Imported %1 keys.").arg(imported->keys));
        if (imported->keys > 0)
            m_state.runFinalTranscripts(false);
    });
}

void KeysPane::showKeys()
{
    const bool own = m_state.settings().useOwnKeys;
    m_mode->setSelection(own ? ownKeys : account);
    for (const auto& [name, field] : m_fields) {
        // Leave alone what the user is typing.
        if (!field->hasFocus())
            field->showText(m_state.keychain->key(name).value_or(QString()));
    }
}

} // namespace tolvane
