/*
 * Runs imports one at a time: an added item waits in `m_items` until `next()` finds `m_current`
 * empty, then `run()` fetches, compresses and imports it on a background thread. Stages and
 * download progress come back to the main thread while that goes on, and `finish()` takes the
 * outcome, frees `m_current` and calls `next()` again. Callbacks carry the item's id rather than a
 * pointer, because the item may have been removed from the list by then. Quitting drops the
 * waiting items and ends in `stopped()`, either from `finish()` or when the patience of
 * `m_quitLimit` runs out.
 */
#include "Tolvane/Dashboard/Model/EpisodeQueue.h"

#include "TolvaneCore/Audio/AudioCompressor.h"
#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvaneCore/Import/EpisodeFetcher.h"
#include "TolvaneCore/Import/EpisodeImporter.h"
#include "TolvaneCore/Text/Identifiers.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Files.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Base/Overloaded.h"

#include <QDir>
#include <QScopeGuard>
#include <QUuid>

namespace tolvane {
namespace {

using Kind = EpisodeQueue::State::Kind;

EpisodeQueue::State failed(const QString& message)
{
    return {.kind = Kind::failed, .message = message};
}

/// A folder of this import's own, which nobody else can read.
QString newWorkFolder()
{
    // Only the path is made up here; `run()` creates the folder later, on the background thread.
    return QDir(QDir::tempPath()).filePath(uuidText(QUuid::createUuid()).toUpper());
}

// Used in a scope guard, where an escaping exception would end the program, so a file that cannot
// be removed is left behind.
void removeQuietly(const QString& path)
{
    try {
        Files::remove(path);
    } catch (const SystemError&) {
    }
}

} // namespace

// Wrapping the outcome lets the header get by with a forward declaration, so the importer's header
// is needed only here.
struct EpisodeQueue::Ended {
    EpisodeImporter::Outcome outcome;
};

EpisodeQueue::EpisodeQueue(AppState& state, std::function<void()> onSaved)
    : m_state(state), m_onSaved(std::move(onSaved)), m_quitLimit(state.clock)
{}

bool EpisodeQueue::isBusy() const
{
    return std::ranges::any_of(m_items, [](const Item& item) { return !item.state.isFinal(); });
}

void EpisodeQueue::add(const Source& source, const QString& title, const SummaryTemplate& summaryTemplate,
                       SummaryLength length, const QString& language)
{
    m_items.push_back({.id = QUuid::createUuid(),
                       .title = title,
                       .source = source,
                       .summaryTemplate = summaryTemplate,
                       .length = length,
                       .language = language});
    Q_EMIT itemsChanged();
    next();
}

void EpisodeQueue::retry(const QUuid& id)
{
    if (Item* item = find(id)) {
        item->screen = DiagnosticsScreen::dashboard;
        // The default state is `waiting` without progress, note or message. The item keeps its
        // place in the list, so it runs before waiting items that stand below it.
        item->state = {};
        Q_EMIT itemsChanged();
    }
    next();
}

void EpisodeQueue::remove(const QUuid& id)
{
    if (!find(id))
        return;
    // The token is stored on the item, so the action has to be finished before the item is erased.
    // When a removed import ends later, its id is no longer found, and the action stays recorded
    // as cancelled even if a note was saved.
    finishAction(id, DiagnosticsResult::cancelled);
    std::erase_if(m_items, [&](const Item& item) { return item.id == id; });
    Q_EMIT itemsChanged();
}

void EpisodeQueue::stopForQuit(std::function<void()> done)
{
    m_quitting = true;
    // Without this, the `next()` at the end of `finish()` would start another import while the
    // program is quitting.
    std::erase_if(m_items, [](const Item& item) { return item.state.kind == Kind::waiting; });
    Q_EMIT itemsChanged();
    if (!m_current) {
        done();
        return;
    }
    m_whenStopped.push_back(std::move(done));
    m_stop.request_stop();
    m_quitLimit.start(quitPatience, [this] { gaveUpWaiting(); });
}

EpisodeQueue::Item* EpisodeQueue::find(const QUuid& id)
{
    const auto found = std::ranges::find(m_items, id, &Item::id);
    return found == m_items.end() ? nullptr : &*found;
}

void EpisodeQueue::next()
{
    // A loop, because `run()` can return without having taken `m_current`: with no transcriber, it
    // marks the item as failed. Three waiting items would then all fail within one call. Each pass
    // must move its item out of `waiting`, or the loop would find it again.
    while (!m_current) {
        const auto waiting =
            std::ranges::find(m_items, Kind::waiting, [](const Item& item) { return item.state.kind; });
        if (waiting == m_items.end())
            return;
        run(*waiting);
    }
}

void EpisodeQueue::run(const Item& item)
{
    const QUuid id = item.id;
    // Started before the transcriber is checked, so that a missing key is recorded as a failed
    // action too.
    startAction(id);
    const TolvaneSettings settings = m_state.settings();
    const auto http = std::make_shared<NetworkEpisodeHTTP>();
    auto transcriber = TolvaneFactory::recordingTranscriber(settings, *m_state.keychain, http);
    if (!transcriber) {
        const EpisodeError noKey(EpisodeError::Kind::noKey);
        finishAction(id, DiagnosticsResult::failed, noKey.diagnosticsCode());
        set(id, failed(noKey.description()));
        return;
    }

    // Both are set before the work starts: `m_current` keeps `next()` from starting a second
    // import, and the folder's path lets `gaveUpWaiting()` remove the files from the main thread.
    m_current = id;
    m_currentFolder = newWorkFolder();
    set(id, {.kind = Kind::gettingFile});
    const EpisodeImporter importer{std::move(transcriber), TolvaneFactory::languageModel(settings, *m_state.keychain),
                                   settings.cleanupModel, m_state.usage, m_state.notes};
    EpisodeFetcher fetcher{.http = http,
                           .download = EpisodeFetcher::httpDownload(
                               onMainThread(this, [this, id](double progress) { report(id, progress); })),
                           .folder = m_currentFolder,
                           .sizeLimit = downloadLimit};
    const auto stage = onMainThread(this, [this, id](Kind kind) { advance(id, kind); });
    EpisodeImporter::Episode episode{.summaryTemplate = item.summaryTemplate,
                                     .length = item.length,
                                     .terms = m_state.dictionary().keyterms(TolvaneFactory::keytermLimit),
                                     .language = item.language};

    // The work gets copies of all it needs, including the source, and does not touch the queue's
    // members; it reports through `stage` and the download's callback, which both run on the main
    // thread.
    m_stop = runInBackground(
        this,
        [fetcher, importer, episode, stage, source = item.source](const std::stop_token& stop) mutable {
            std::optional<EpisodeFetcher::File> file;
            // Set up before the folder exists, so it runs on success, error and cancellation
            // alike. `file` is still empty if fetching threw, hence the check.
            const auto cleanUp = qScopeGuard([&] {
                removeQuietly(fetcher.folder);
                if (file)
                    EpisodeFetcher::discard(*file);
            });
            Files::makeFolder(fetcher.folder);
            file = std::visit(Overloaded{[&](const QString& path) { return fetcher.prepare(path, stop); },
                                         [&](const EpisodeLink& link) { return fetcher.prepare(link, stop); }},
                              source);
            stage(Kind::compressing);
            episode.file = AudioCompressor::compress(file->path, Files::join(fetcher.folder, "audio"), longestRecording,
                                                     largestUpload, stop);
            episode.title = file->title;
            // The note is dated by the import, after compression has ended, not by when the
            // recording was made.
            episode.startedAt = QDateTime::currentDateTimeUtc();
            const auto progress = [&](EpisodeStage reached) {
                // Whatever the importer reports besides summarizing is shown as transcribing.
                stage(reached == EpisodeStage::summarizing ? Kind::summarizing : Kind::transcribing);
            };
            return Ended{importer.run(episode, progress, stop)};
        },
        [this, id](Result<Ended> ended) { finish(id, std::move(ended)); });
}

void EpisodeQueue::finish(const QUuid& id, Result<Ended> ended)
{
    if (ended.error()) {
        fail(id, ended.error());
    } else {
        const EpisodeImporter::Outcome outcome = ended.take().outcome;
        // The note is stored even when its summary failed or its item was removed, so the notes
        // are announced before the item is looked at.
        m_state.bumpNotesVersion();
        if (m_onSaved)
            m_onSaved();
        // A failed summary still counts as a successful import; its code is reported separately,
        // as a problem.
        finishAction(id, DiagnosticsResult::ok);
        if (outcome.summaryFailureCode)
            Diagnostics::shared().problem(*outcome.summaryFailureCode, DiagnosticsScreen::importing);
        if (outcome.summaryFailure)
            set(id, {.kind = Kind::summaryFailed, .note = outcome.note.id, .message = *outcome.summaryFailure});
        else
            set(id, {.kind = Kind::done, .note = outcome.note.id});
    }
    // Must come before `next()`, which returns at once while `m_current` is set.
    m_current.reset();
    if (m_quitting)
        stopped();
    next();
}

void EpisodeQueue::fail(const QUuid& id, const std::exception_ptr& error)
{
    // While quitting, the timed action is not finished here, neither for a cancellation nor for
    // another error; only the item's state changes.
    if (isCancellation(error)) {
        if (!m_quitting)
            finishAction(id, DiagnosticsResult::cancelled);
        set(id, failed(localized("Stopped.")));
        return;
    }
    const DiagnosticsOutcome outcome = DiagnosticsCode::outcome(error);
    if (!m_quitting)
        finishAction(id, outcome.result, outcome.code);
    set(id, failed(describe(error)));
}

void EpisodeQueue::set(const QUuid& id, State state)
{
    Item* item = find(id);
    // A removed item is ignored, and an equal state causes no signal. The state is replaced as a
    // whole, so progress, note or message of the previous one vanish unless the new one brings
    // them.
    if (!item || item->state == state)
        return;
    item->state = std::move(state);
    Q_EMIT itemsChanged();
}

void EpisodeQueue::report(const QUuid& id, double progress)
{
    const Item* item = find(id);
    // Progress that arrives after the stage has moved on would otherwise throw the item back to
    // `gettingFile`.
    if (item && item->state.kind == Kind::gettingFile)
        set(id, {.kind = Kind::gettingFile, .progress = progress});
}

// Stages come from another thread, so a late one must not undo a later one.
void EpisodeQueue::advance(const QUuid& id, Kind stage)
{
    const Item* item = find(id);
    if (!item)
        return;
    const Kind now = item->state.kind;
    // With `transcribing` shown, a late `compressing` is dropped and `summarizing` is accepted.
    // From `summarizing` or a final state, no stage is accepted, so an ended import cannot seem to
    // run again.
    const bool forward = now == Kind::gettingFile || now == Kind::compressing ||
                         (now == Kind::transcribing && stage == Kind::summarizing);
    if (forward)
        set(id, {.kind = stage});
}

void EpisodeQueue::startAction(const QUuid& id)
{
    if (Item* item = find(id))
        item->token = ActionTimer::shared().start(DiagnosticsAction::importing, item->screen, 0s);
}

void EpisodeQueue::finishAction(const QUuid& id, DiagnosticsResult result, std::optional<DiagnosticsCode> code)
{
    // The exchange empties the token, so each attempt's token is handed over only once.
    if (Item* item = find(id))
        ActionTimer::shared().finish(std::exchange(item->token, std::nullopt), result, code);
}

// The stopped import may still be busy at the service, and the program ends before it returns to remove its files.
// Nothing of them is needed any more: what it uploaded is at the service, and it reads nothing further.
void EpisodeQueue::gaveUpWaiting()
{
    if (m_current)
        removeQuietly(m_currentFolder);
    stopped();
}

void EpisodeQueue::stopped()
{
    m_quitLimit.stop();
    // The list is emptied before the callbacks run. If the import ends after the patience ran out,
    // `finish()` comes here again and finds nothing left to call.
    for (const auto& done : std::exchange(m_whenStopped, {}))
        done();
}

} // namespace tolvane
