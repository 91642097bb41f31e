#pragma once

#include "TolvaneCore/Audio/CaptureSource.h"
#include "TolvaneCore/Dictation/DictationOutcome.h"
#include "TolvaneCore/Dictation/DictationPipeline.h"

#include <QObject>

#include <memory>

namespace tolvane {

class AppState;
class DictationRun;

/// A take in the onboarding window: held, spoken, released, and shown there. Nothing is typed anywhere and nothing
/// is written to the history; only the services count what they were used for.
class FirstTest : public QObject {
    Q_OBJECT

public:
    using PipelineMaker = std::function<DictationPipeline(const AppState&)>;

    static constexpr int levelCount = 40;

    /// `pipeline` is asked at every press, so that the take uses the keys and settings of that moment.
    FirstTest(AppState& state, std::unique_ptr<CaptureSource> microphone, PipelineMaker pipeline = standardPipeline);
    ~FirstTest() override;

    [[nodiscard]] static DictationPipeline standardPipeline(const AppState& state);
    /// A take may start only while none is recording or still finishing.
    [[nodiscard]] static bool mayStart(bool recording, bool runPending) { return !recording && !runPending; }
    /// What the result area shows once a take has been finished.
    [[nodiscard]] static QString resultText(const std::optional<DictationOutcome>& outcome);

    /// The live text while recording, "Writing…" while finishing, then the result or the problem.
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] bool isRecording() const { return m_recording; }
    [[nodiscard]] bool isFinishing() const { return !m_recording && m_run != nullptr; }
    /// The latest levels, oldest first.
    [[nodiscard]] const std::vector<float>& levels() const { return m_levels; }
    [[nodiscard]] bool isMicrophoneOpen() const { return m_microphone->isRunning(); }

    /// For each movement of a press: starts a take unless one records or finishes.
    void press();
    /// The press has ended.
    void release();
    /// Drops a take that is being recorded, as when the window closes under the user's finger.
    void cancel();

    /// The sample states of a preview.
    void showRecordingSample();
    void showResultSample();

Q_SIGNALS:
    void changed();
    void levelsChanged();

private:
    void start();
    void finish();
    void failToStart(const QString& text, const std::optional<DiagnosticsCode>& code);
    /// Whether the keyring has answered. If not, it is asked again once for each press, the text says why the test
    /// waits, and a press still held when the keys come starts the take.
    [[nodiscard]] bool haveKeys();
    void showKeyring();
    void stopMicrophone();
    void discardRun();
    void showResult(const std::optional<DictationOutcome>& outcome);
    void pushLevel(float level);

    AppState& m_state;
    const std::unique_ptr<CaptureSource> m_microphone;
    const PipelineMaker m_pipeline;

    QString m_text;
    bool m_recording = false;
    std::shared_ptr<DictationRun> m_run;
    bool m_problemReported = false;
    /// Between a press and its release or cancel.
    bool m_held = false;
    bool m_keysAsked = false;
    bool m_awaitingKeys = false;
    std::vector<float> m_levels = std::vector<float>(levelCount);
    /// Receives the take's partial text and levels, so that nothing still on its way reaches a later state.
    std::unique_ptr<QObject> m_news;
};

} // namespace tolvane
