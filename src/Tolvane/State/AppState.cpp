/*
 * Holds the program's shared state and tells the rest of the program when it changes. Setters
 * replace the value in memory, save it where it is kept on disk, and then emit, so listeners
 * already read the new value. The constructor opens the stores, seeds the statistics from the
 * history and starts reading the keys before it makes the final-transcript runner, which uses much
 * of what precedes it. The stores report each write back, and those reports decide whether the
 * history counts as saved.
 */
#include "Tolvane/State/AppState.h"

#include "Tolvane/State/AccountUsageModel.h"
#include "Tolvane/State/FinalTranscripts.h"
#include "Tolvane/State/PreviewData.h"
#include "TolvaneCore/Storage/UserDefaults.h"
#include "TolvaneCore/Text/WordCount.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {
namespace {

std::shared_ptr<const KeychainKeyStore> openKeychain()
{
    auto keychain =
        std::make_shared<KeychainKeyStore>(PreviewData::requested() ? "com.tolvane.preview" : "com.tolvane.mac");
    keychain->answerFromMemory();
    return keychain;
}

bool areDeveloperToolsUnlocked()
{
    return TolvaneSettings::developerToolsUnlocked(userDefaults()) ||
           (PreviewData::requested() && PreviewData::has("--developer"));
}

} // namespace

AppState::AppState(Clock& clock)
    : clock(clock), keychain(openKeychain()), history(std::make_shared<HistoryStore>(HistoryStore::fileURL())),
      activity(std::make_shared<ActivityStore>(ActivityStore::fileURL())),
      notes(std::make_shared<NoteStore>(NoteStore::defaultDirectory())),
      templates(std::make_shared<TemplateStore>(TemplateStore::fileURL())),
      usage(std::make_shared<UsageTracker>(UsageTracker::fileURL())),
      developerToolsUnlocked(areDeveloperToolsUnlocked()), m_settings(TolvaneSettings::load()),
      m_dictionary(PersonalDictionary::load()), m_snippets(SnippetEngine::load())
{
    m_settings.applyDeveloperLock(developerToolsUnlocked);
    // Each index is that store's own bit in `m_unsavedStores`, which has room for three. Watching
    // starts before `seedStatistics`, so that a failure to write the seeded counts is noticed too.
    watchWrites(*history, 0);
    watchWrites(*activity, 1);
    watchWrites(*usage, 2);
    seedStatistics();
    // This marks the keys as being read, so runs of the queue return early until an answer comes.
    // The runner is made last because it copies the settings and the dictionary and takes the
    // stores.
    readKeys();
    m_finalTranscripts = std::make_unique<FinalTranscripts>(*this);
}

AppState::~AppState()
{
    // Background work may hold the stores for longer, and nobody waits for it.
    flush();
}

bool AppState::setSettings(TolvaneSettings settings)
{
    // Equal settings cause no write and no signal, so nothing is rebuilt for them.
    if (settings == m_settings)
        return true;
    m_settings = std::move(settings);
    const bool saved = m_settings.save();
    Q_EMIT settingsChanged();
    return saved;
}

bool AppState::editSettings(const std::function<void(TolvaneSettings&)>& edit)
{
    // The edit works on a copy, so that `setSettings` can still compare the result with the old
    // settings.
    TolvaneSettings edited = m_settings;
    edit(edited);
    return setSettings(std::move(edited));
}

bool AppState::setDictionary(PersonalDictionary dictionary)
{
    m_dictionary = std::move(dictionary);
    const bool saved = m_dictionary.save();
    Q_EMIT dictionaryChanged();
    // Listeners such as `FinalTranscripts` watch just this signal, and would otherwise go on with
    // the old dictionary.
    Q_EMIT settingsChanged();
    return saved;
}

bool AppState::setSnippets(std::vector<Snippet> snippets)
{
    m_snippets = std::move(snippets);
    const bool saved = SnippetEngine::save(m_snippets);
    Q_EMIT snippetsChanged();
    Q_EMIT settingsChanged();
    return saved;
}

QString AppState::historyUnsavedText()
{
    return localized(
        "The history and the statistics couldn't be saved. The latest dictations hold until Tolvane quits.");
}

template <class Store>
void AppState::watchWrites(Store& store, std::size_t index)
{
    store.onWritten(onMainThread(this, [this, index](bool saved) {
        // Signals when the combined state flips, not for each store. If the history fails, then
        // the activity, and then both recover in turn, there are two signals: at the first failure
        // and at the last recovery.
        const bool wasSaved = historySaved();
        m_unsavedStores.set(index, !saved);
        if (historySaved() != wasSaved)
            Q_EMIT historySavedChanged();
    }));
}

void AppState::flush()
{
    history->flush();
    activity->flush();
    usage->flush();
}

void AppState::setStatus(TolvaneStatus status)
{
    m_status = std::move(status);
    Q_EMIT statusChanged();
}

void AppState::pushLevel(float value)
{
    // One level leaves for each that arrives, so the length stays at `levelCount` and `level`
    // finds a last element.
    m_levels.erase(m_levels.begin());
    m_levels.push_back(value);
    setAudioFlowing(true);
    Q_EMIT levelsChanged();
}

void AppState::resetLevels()
{
    std::ranges::fill(m_levels, 0.0F);
    setAudioFlowing(false);
    Q_EMIT levelsChanged();
}

void AppState::bumpNotesVersion()
{
    ++m_notesVersion;
    Q_EMIT notesVersionChanged();
}

void AppState::bumpHistoryVersion()
{
    ++m_historyVersion;
    Q_EMIT historyVersionChanged();
}

void AppState::setSettingsSection(std::optional<SettingsSection> section)
{
    m_settingsSection = section;
    Q_EMIT settingsSectionChanged();
}

const std::shared_ptr<FinalTranscriptionQueue>& AppState::finalTranscripts() const
{
    return m_finalTranscripts->queue();
}

void AppState::runFinalTranscripts(bool timed)
{
    m_finalTranscripts->run(timed);
}

AccountUsageModel& AppState::accountUsage()
{
    if (!m_accountUsage)
        m_accountUsage = std::make_unique<AccountUsageModel>(*this);
    return *m_accountUsage;
}

/// The statistics are younger than the history, so they begin with what it holds.
void AppState::seedStatistics()
{
    const auto entries = history->entries();
    // Seeding waits for an empty ledger, or each start would count the same dictations again. The
    // history supplies words and dates here, while the duration is entered as zero.
    if (!usage->hasDictationStats()) {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            usage->recordDictation(Text::wordCount(entry->cleaned), 0s, entry->date);
    }
    activity->seedIfEmpty(entries);
}

} // namespace tolvane
