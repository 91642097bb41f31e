/*
 * Builds the onboarding page where the user picks a microphone and then either enters service keys
 * or signs in to an account. The constructor makes the three sections once. After that refresh()
 * copies the settings, the keyring's state and the flow's drafts into the widgets, and runs again
 * whenever one of them reports a change. Edits travel the other way, into the settings or the
 * flow's drafts. A draft must therefore reach the flow before the next refresh(), which fills the
 * fields from there.
 */
#include "Tolvane/Onboarding/AccountPage.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Onboarding/IntroPages.h"
#include "Tolvane/Onboarding/OnboardingFlow.h"
#include "Tolvane/Onboarding/SignInForm.h"
#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Text/Whitespace.h"

namespace tolvane {
namespace {

constexpr int pageSpacing = 16;
// With these values a key's field is 220 - 12 - 8 = 200 wide.
constexpr int pickerWidth = 220;
constexpr int inviteWidth = 240;
constexpr int lampSize = 8;
constexpr int lampSpacing = 12;
/// A key's field and lamp together are as wide as the microphone picker above them, so that their left edges line
/// up and the longest service name keeps to one line.
constexpr int keyFieldWidth = pickerWidth - lampSpacing - lampSize;

// The rows appear in this order. refresh() gives the focus to the first, so the list may not be
// empty, and makeKeysSection() leaves out the divider under groq by name, so a new last key needs
// that condition changed too.
constexpr std::array offeredKeys{APIKeyName::assemblyAI, APIKeyName::anthropic, APIKeyName::groq};

} // namespace

AccountPage::AccountPage(OnboardingFlow& flow, std::vector<InputDevice> devices)
    : m_flow(flow), m_devices(std::move(devices))
{
    // The three make functions create the widgets that refresh() dereferences without a check, so
    // the layout has to be built before the first refresh().
    setLayout(vstack({pageTitle(localized("Microphone and account")), makeMicrophoneSection(), makeKeysSection(),
                      makeAccountSection(), Stretch{}},
                     pageSpacing));
    AppState& state = flow.state;
    connect(&state, &AppState::settingsChanged, this, &AccountPage::refresh);
    connect(&state, &AppState::keysChanged, this, &AccountPage::refresh);
    connect(&flow, &OnboardingFlow::changed, this, &AccountPage::refresh);
    refresh();
}

QWidget* AccountPage::makeMicrophoneSection()
{
    // The empty uid stands for the system default. It is stored as no value at all, and refresh()
    // turns a missing value back into the empty uid.
    std::vector<PickerOption> options{{QString(), localized("System default")}};
    for (const InputDevice& device : m_devices)
        options.push_back({device.uid, device.name});
    m_microphone = new Picker(localized("Microphone"), options);
    m_microphone->setFixedWidth(pickerWidth);
    connect(m_microphone, &Picker::picked, this, [this](const QString& uid) {
        m_flow.state.editSettings([&](TolvaneSettings& settings) {
            settings.microphoneUID = uid.isEmpty() ? std::nullopt : std::optional(uid);
        });
    });
    auto* section =
        new InstrumentSection("a", localized("input"), {new InstrumentRow(localized("Microphone"), m_microphone)});
    // The room left over belongs under the sections, not in them.
    section->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return section;
}

QWidget* AccountPage::makeKeysSection()
{
    std::vector<QWidget*> rows;
    for (const APIKeyName name : offeredKeys) {
        auto* field = new SecureField(keyTitle(name));
        field->setFixedWidth(keyFieldWidth);
        // Qt emits textEdited for the user's typing but not for text set by code, so a draft that
        // is filled in does not come back as an edit.
        connect(field, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { m_flow.setKeyDraft(name, text); });
        auto* lamp = new LED(skinOf(this).ink, false, lampSize, GlassPalette::lampOff);
        m_keyRows.push_back({name, field, lamp});
        rows.push_back(new InstrumentRow(keyTitle(name), hstack({field, lamp}, lampSpacing),
                                         {.showDivider = name != APIKeyName::groq}));
    }
    auto* import = new Button(localized("Import from .env.local…"), ButtonStyle::ink, [this] { importEnv(); });
    m_keys = boxed(vstack({new InstrumentSection("b", localized("api keys"), rows), import}, pageSpacing));
    return m_keys;
}

QWidget* AccountPage::makeAccountSection()
{
    m_signedInLamp = new LED(skinOf(this).ink, true, lampSize);
    m_signedIn =
        boxed(hstack({m_signedInLamp, new Label(localized("You're signed in."), Fonts::system(14)), Stretch{}}, 8));

    // The callback is looked up when it is needed, because onRebuild may be set after the page is
    // made, and calling an empty std::function throws.
    auto* form = m_form = new SignInForm(m_flow.state, DiagnosticsScreen::onboarding, [this] {
        if (m_flow.onRebuild)
            m_flow.onRebuild();
    });
    m_invite = new TextField(localized("Invite code"), "QX-");
    m_invite->setFont(Fonts::monospaced(13));
    m_invite->setFixedWidth(inviteWidth);
    // setInviteDraft() emits no signal, so the refresh that enables Save is called here. The draft
    // goes first, since refresh() writes the flow's draft back into the field.
    connect(m_invite, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_flow.setInviteDraft(text);
        refresh();
    });
    // Return does not pass through the button, so it works even while Save is disabled.
    // saveInvite() itself turns down a draft without a code.
    connect(m_invite, &QLineEdit::returnPressed, this, [this] { m_flow.saveInvite(); });
    m_saveInvite = new Button(localized("Save"), ButtonStyle::ink, [this] { m_flow.saveInvite(); });
    m_inviteProblem = new Label({}, Fonts::system(12), Tone::error);
    m_signIn = boxed(
        vstack({form, new Label(localized("Or paste the invite code you received:"), Fonts::system(12), Tone::muted),
                hstack({m_invite, m_saveInvite, Stretch{}}, 12), m_inviteProblem},
               8));

    auto* content = boxed(vstack({m_signedIn, m_signIn}, 8, padding(16)));
    m_account = new InstrumentSection("b", localized("account"), {content});
    return m_account;
}

bool AccountPage::event(QEvent* event)
{
    // The lamps are lit in the skin's ink.
    if (mayChangeSkin(event))
        refresh();
    return QWidget::event(event);
}

// The chooser shows hidden files because a name such as .env.local starts with a dot.
void AccountPage::importEnv()
{
    FileChooser{.title = localized("Import keys"), .showsHiddenFiles = true}.open(
        this, [this](const QString& path) { m_flow.importEnv(path); });
}

void AccountPage::refresh()
{
    const AppState& state = m_flow.state;
    const KeychainKeyStore& keys = *state.keychain;
    m_microphone->setSelection(state.settings().microphoneUID.value_or(QString()));

    const bool ownKeys = state.settings().useOwnKeys;
    m_keys->setVisible(ownKeys);
    for (const KeyRow& row : m_keyRows) {
        // A stored key is never put into its field. The field shows the unsaved draft only, and
        // the lamp and the placeholder tell that a key exists.
        const bool stored = keys.key(row.name).has_value();
        row.field->showText(m_flow.keyDraft(row.name));
        row.field->setPlaceholderText(stored ? localized("saved") : localized("API key"));
        row.lamp->setLit(stored);
        row.lamp->setColor(skinOf(this).ink);
    }

    m_account->setVisible(!ownKeys);
    // Either a session token or an invite code counts as signed in, the same test that
    // OnboardingFlow::showsSignInForm() makes.
    const bool signedIn = keys.sessionToken() || keys.inviteCode();
    m_signedIn->setVisible(signedIn);
    m_signedInLamp->setColor(skinOf(this).ink);
    m_signIn->setVisible(!signedIn);
    m_invite->showText(m_flow.inviteDraft());
    // A draft of spaces alone keeps Save disabled.
    m_saveInvite->setEnabled(!Text::trimmedSpaces(m_flow.inviteDraft()).isEmpty());
    m_inviteProblem->setTextOrHide(m_flow.inviteProblem().value_or(QString()));

    // Where typing begins when the page shows.
    if (ownKeys)
        setFocusProxy(m_keyRows.front().field);
    else
        setFocusProxy(signedIn ? nullptr : static_cast<QWidget*>(m_form));
}

} // namespace tolvane
