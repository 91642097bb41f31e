#pragma once

#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Diagnostics/ActionTimer.h"
#include "TolvaneCore/Import/EpisodeFetcher.h"
#include "TolvanePlatform/Base/Result.h"
#include "TolvanePlatform/Base/Timer.h"

#include <variant>

namespace tolvane {

/// The imports of recordings, run one at a time in the order they were added. Each becomes a recording note, or
/// ends with a message on its item; a failure never holds up the next. Work files live in a private folder that is
/// removed when the import ends, whatever the end. It lives on the main thread.
class EpisodeQueue : public QObject {
    Q_OBJECT

public:
    /// A local file, or a link.
    using Source = std::variant<QString, EpisodeLink>;

    struct State {
        enum class Kind { gettingFile, done, summaryFailed, failed, waiting, transcribing, summarizing, compressing };

        Kind kind = Kind::waiting;
        /// The download's share, once one is known.
        std::optional<double> progress;
        /// The saved note.
        QUuid note;
        QString message;

        [[nodiscard]] bool isFinal() const
        {
            return kind == Kind::done || kind == Kind::summaryFailed || kind == Kind::failed;
        }

        bool operator==(const State&) const = default;
    };

    struct Item {
        QUuid id;
        QString title;
        Source source;
        SummaryTemplate summaryTemplate;
        SummaryLength length = SummaryLength::short_;
        QString language;
        State state;
        /// The timed action of the attempt under way.
        std::optional<DiagnosticsActionToken> token;
        DiagnosticsScreen screen = DiagnosticsScreen::importing;
    };

    /// The limits of what is uploaded.
    static constexpr Seconds longestRecording = 3h;
    static constexpr qint64 largestUpload = qint64{100} * 1024 * 1024;
    /// How long quitting waits for the running import to stop.
    static constexpr Seconds quitPatience = 10s;

    /// `onSaved` runs after every import that saved a note.
    EpisodeQueue(AppState& state, std::function<void()> onSaved);

    [[nodiscard]] const std::vector<Item>& items() const { return m_items; }
    /// Whether anything waits or runs.
    [[nodiscard]] bool isBusy() const;

    void add(const Source& source, const QString& title, const SummaryTemplate& summaryTemplate, SummaryLength length,
             const QString& language);
    /// Starts the whole import again, from the file.
    void retry(const QUuid& id);
    /// Takes the item off the list; an import under way goes on.
    void remove(const QUuid& id);

    /// Drops what waits, stops what runs, and calls `done` once that has ended, or after `quitPatience`.
    void stopForQuit(std::function<void()> done);

    /// The most that one download may bring.
    qint64 downloadLimit = EpisodeFetcher::largestDownload;

    /// For whatever shows the stored keys, after they changed.
    void announceKeys() { Q_EMIT itemsChanged(); }

Q_SIGNALS:
    void itemsChanged();

private:
    struct Ended;

    [[nodiscard]] Item* find(const QUuid& id);
    void next();
    void run(const Item& item);
    void finish(const QUuid& id, Result<Ended> outcome);
    void fail(const QUuid& id, const std::exception_ptr& error);
    void set(const QUuid& id, State state);
    void report(const QUuid& id, double progress);
    void advance(const QUuid& id, State::Kind stage);
    void startAction(const QUuid& id);
    void finishAction(const QUuid& id, DiagnosticsResult result, std::optional<DiagnosticsCode> code = std::nullopt);
    void stopped();
    void gaveUpWaiting();

    AppState& m_state;
    std::function<void()> m_onSaved;
    std::vector<Item> m_items;
    /// The import under way, and the folder of its work files.
    std::optional<QUuid> m_current;
    QString m_currentFolder;
    std::stop_source m_stop;
    bool m_quitting = false;
    std::vector<std::function<void()>> m_whenStopped;
    Timer m_quitLimit;
};

} // namespace tolvane
