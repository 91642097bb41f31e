#pragma once

#include "Tolvane/Dictation/Take.h"
#include "TolvaneCore/Audio/CaptureSource.h"

#include <QObject>

namespace tolvane {

class AppState;
class DictationDisplay;
class Typist;

/// Feeds the microphone into one take at a time, and shows its level and its live text.
class TakeRecorder : private QObject {
public:
    TakeRecorder(AppState& state, DictationDisplay& display, std::shared_ptr<Typist> typist,
                 std::unique_ptr<CaptureSource> microphone);
    TakeRecorder(const TakeRecorder&) = delete;
    TakeRecorder& operator=(const TakeRecorder&) = delete;
    ~TakeRecorder() override;

    /// Null while nothing is being recorded.
    [[nodiscard]] const Take* take() const { return m_take ? &*m_take : nullptr; }

    /// Only while nothing is being recorded. When it returns false, the user has been told why. While the keyring
    /// is being read the take has no run yet, and `beginRun` gives it one; a keyring that gave no answer before is
    /// read again.
    [[nodiscard]] bool begin(TakeKind kind, const DictationPipeline& pipeline);
    /// Gives the take being recorded the run that it still lacks, with all the sound recorded so far.
    void beginRun(const DictationPipeline& pipeline);
    /// These two only while recording. The caller completes a finished take.
    [[nodiscard]] Take finish();
    void cancel();

    /// The account has refused the take that is being recorded.
    std::function<void()> onBlocked;

private:
    void readSelection();
    [[nodiscard]] DictationPipeline::Listeners runListeners();
    void startMicrophone();
    [[nodiscard]] Take stop();
    void discard();

    AppState& m_state;
    DictationDisplay& m_display;
    const std::shared_ptr<Typist> m_typist;
    const std::unique_ptr<CaptureSource> m_microphone;
    std::optional<Take> m_take;
    /// Receives the take's news from other threads, so that what is still on its way never reaches the next take.
    std::unique_ptr<QObject> m_news;
    std::stop_source m_selectionRead;
};

} // namespace tolvane
