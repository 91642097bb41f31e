#pragma once

#include "Tolvane/State/Sections.h"
#include "Tolvane/State/TolvaneStatus.h"
#include "TolvaneCore/Dictation/PersonalDictionary.h"
#include "TolvaneCore/Dictation/Snippets.h"
#include "TolvaneCore/History/ActivityStore.h"
#include "TolvaneCore/History/HistoryStore.h"
#include "TolvaneCore/History/UsageTracker.h"
#include "TolvaneCore/Notes/NoteStore.h"
#include "TolvaneCore/Notes/TemplateStore.h"
#include "TolvaneCore/Settings/KeychainKeyStore.h"
#include "TolvaneCore/Settings/TolvaneSettings.h"
#include "TolvanePlatform/Base/Clock.h"

#include <QObject>
#include <QPointer>

#include <bitset>
#include <functional>
#include <memory>

namespace tolvane {

class AccountUsageModel;
class FinalTranscriptionQueue;
class FinalTranscripts;

/// The application's hub: the settings, the stores, the keys and what dictation is doing. It lives on the main thread.
class AppState : public QObject {
    Q_OBJECT

public:
    /// Opens the data directory and recovers interrupted meetings. The keyring follows in the background.
    explicit AppState(Clock& clock = Clock::system());
    ~AppState() override;

    Clock& clock;
    /// Reading a key never blocks; until a read of the keyring answers there seem to be none. Write through
    /// `changeKeys`.
    const std::shared_ptr<const KeychainKeyStore> keychain;
    const std::shared_ptr<HistoryStore> history;
    const std::shared_ptr<ActivityStore> activity;
    const std::shared_ptr<NoteStore> notes;
    const std::shared_ptr<TemplateStore> templates;
    const std::shared_ptr<UsageTracker> usage;
    const bool developerToolsUnlocked;

    // Each of these three is saved when it is set. False means that the value holds only until the program ends.
    [[nodiscard]] const TolvaneSettings& settings() const { return m_settings; }
    bool setSettings(TolvaneSettings settings);
    bool editSettings(const std::function<void(TolvaneSettings&)>& edit);
    [[nodiscard]] const PersonalDictionary& dictionary() const { return m_dictionary; }
    bool setDictionary(PersonalDictionary dictionary);
    [[nodiscard]] const std::vector<Snippet>& snippets() const { return m_snippets; }
    bool setSnippets(std::vector<Snippet> snippets);

    /// Waits until the stores that write in the background have reached the disk.
    void flush();
    /// False while the history, the daily counts or the usage ledger failed at their latest write: what they hold
    /// then lasts only until the program ends, unless a later write succeeds.
    [[nodiscard]] bool historySaved() const { return m_unsavedStores.none(); }
    /// What the user is told meanwhile.
    [[nodiscard]] static QString historyUnsavedText();

    [[nodiscard]] const TolvaneStatus& status() const { return m_status; }
    void setStatus(TolvaneStatus status);
    [[nodiscard]] const QString& partialText() const { return m_partialText; }
    void setPartialText(const QString& text) { display(m_partialText, text); }
    [[nodiscard]] bool livePaused() const { return m_livePaused; }
    void setLivePaused(bool paused) { display(m_livePaused, paused); }
    [[nodiscard]] bool isCommandMode() const { return m_isCommandMode; }
    void setCommandMode(bool on) { display(m_isCommandMode, on); }
    [[nodiscard]] bool isHandsFree() const { return m_isHandsFree; }
    void setHandsFree(bool on) { display(m_isHandsFree, on); }
    [[nodiscard]] bool audioFlowing() const { return m_audioFlowing; }
    void setAudioFlowing(bool flowing) { display(m_audioFlowing, flowing); }
    [[nodiscard]] const std::optional<QDateTime>& recordingStartedAt() const { return m_recordingStartedAt; }
    void setRecordingStartedAt(const std::optional<QDateTime>& date) { display(m_recordingStartedAt, date); }
    [[nodiscard]] const std::optional<QString>& lastMessage() const { return m_lastMessage; }
    void setLastMessage(const std::optional<QString>& message) { display(m_lastMessage, message); }

    /// The latest microphone levels, newest last.
    [[nodiscard]] const std::vector<float>& levels() const { return m_levels; }
    [[nodiscard]] float level() const { return m_levels.back(); }
    void pushLevel(float value);
    void resetLevels();

    /// Whoever writes notes or history says so here, and the lists reload.
    [[nodiscard]] int notesVersion() const { return m_notesVersion; }
    void bumpNotesVersion();
    [[nodiscard]] int historyVersion() const { return m_historyVersion; }
    void bumpHistoryVersion();

    /// A request to show a section, which the settings page clears once it has scrolled there.
    [[nodiscard]] std::optional<SettingsSection> settingsSection() const { return m_settingsSection; }
    void setSettingsSection(std::optional<SettingsSection> section);

    [[nodiscard]] const std::shared_ptr<FinalTranscriptionQueue>& finalTranscripts() const;
    void runFinalTranscripts(bool timed);

    /// Whether the keyring is being read. Once a read has answered, it is not read again, and on a first run the
    /// account mode has been chosen by then.
    [[nodiscard]] bool readingKeys() const { return m_readingKeys; }
    /// Why the latest read got no answer; nothing once a read has answered. Meanwhile there seem to be no keys.
    [[nodiscard]] const std::optional<Keyring::KeyringError>& keyringUnanswered() const { return m_keyringUnanswered; }
    /// What the user is told of it when they need a key.
    [[nodiscard]] static QString keyringUnansweredText(const Keyring::KeyringError& unanswered);
    /// Runs `action` now, or once the read under way has ended, whatever its answer, if `receiver` lives then: after
    /// the `settingsChanged` that announces the keys, so that what is rebuilt from them is ready by then.
    void whenKeysRead(QObject* receiver, std::function<void()> action);
    /// For whatever is about to use the keys: after a read that got no answer, reads them again in the background.
    void needKeys();

    [[nodiscard]] bool needsAccountSetup() const;
    [[nodiscard]] std::vector<APIKeyName> missingRequiredKeys() const;
    [[nodiscard]] std::optional<QString> sessionToken() const { return keychain->sessionToken(); }
    [[nodiscard]] AccountUsageModel& accountUsage();

    /// Runs `change` in the background, announces the keys as changed, and then passes on its answer if `receiver`
    /// still lives. A change that the keyring took after a read that got no answer has the keys read again.
    void changeKeys(std::function<bool(const KeychainKeyStore&)> change, QObject* receiver,
                    std::function<void(bool)> done);
    /// Stores the token and switches to the account. When the keyring refuses, nothing changes.
    void saveSession(const QString& token, QObject* receiver, std::function<void(bool)> done);
    /// `done` gets null once the account and its credentials are gone.
    void deleteAccount(QObject* receiver, std::function<void(const std::exception_ptr&)> done);
    /// The account service's address for the current settings.
    [[nodiscard]] QUrl accountBaseURL() const;

Q_SIGNALS:
    /// The settings, the dictionary, the snippets or the keys changed, so what was built from them is stale.
    void settingsChanged();
    void dictionaryChanged();
    void snippetsChanged();
    void keysChanged();
    /// For every `setStatus`, also one that changes nothing.
    void statusChanged();
    /// One of the live dictation values changed, other than the status and the levels.
    void displayChanged();
    void levelsChanged();
    void notesVersionChanged();
    void historyVersionChanged();
    void historySavedChanged();
    void settingsSectionChanged();
    /// Emitted by a shortcut recorder as it starts and stops listening, so that the hotkeys stand aside.
    void shortcutRecording(bool listening);

private:
    static constexpr int levelCount = 28;

    template <class T>
    void display(T& shown, const T& value)
    {
        if (std::exchange(shown, value) != value)
            Q_EMIT displayChanged();
    }

    void seedStatistics();
    template <class Store>
    void watchWrites(Store& store, std::size_t index);
    void readKeys();
    void keysRead(std::optional<Keyring::KeyringError> unanswered);
    void chooseAccountMode();
    void announceKeys();

    TolvaneSettings m_settings;
    std::bitset<3> m_unsavedStores;
    PersonalDictionary m_dictionary;
    std::vector<Snippet> m_snippets;

    TolvaneStatus m_status;
    QString m_partialText;
    bool m_livePaused = false;
    bool m_isCommandMode = false;
    bool m_isHandsFree = false;
    bool m_audioFlowing = false;
    std::optional<QDateTime> m_recordingStartedAt;
    std::optional<QString> m_lastMessage;
    std::vector<float> m_levels = std::vector<float>(levelCount);

    int m_notesVersion = 0;
    int m_historyVersion = 0;
    std::optional<SettingsSection> m_settingsSection;
    bool m_readingKeys = false;
    std::optional<Keyring::KeyringError> m_keyringUnanswered;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waitingForKeys;

    std::unique_ptr<FinalTranscripts> m_finalTranscripts;
    std::unique_ptr<AccountUsageModel> m_accountUsage;
};

} // namespace tolvane
