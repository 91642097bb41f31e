/*
 * Records one short take inside the onboarding window and shows what came of it. press() starts a
 * run and the microphone, whose sound goes straight into the run; release() closes the microphone
 * and finishes the run in the background, and showResult() turns the outcome into text.
 * m_recording and m_run together hold the state: in a real take both are set while recording,
 * m_run alone while finishing, and neither when idle. Each change of the text is announced with
 * changed(), and cancel() is the way out without a result.
 */
#include "Tolvane/Onboarding/FirstTest.h"

#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Dictation/DictationRun.h"
#include "TolvaneCore/Dictation/TolvaneFactory.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Base/Localized.h"

#include <cmath>

namespace tolvane {
namespace {

void report(const DiagnosticsCode& code)
{
    Diagnostics::shared().problem(code, DiagnosticsScreen::onboarding);
}

QString missingMicrophone(CaptureAccess access)
{
    return access == CaptureAccess::noSoundServer ? localized("No sound server answers, so there is no microphone.")
                                                  : localized("No microphone is connected.");
}

QString sampleTranscript()
{
    constexpr int repeats = 12;
    QStringList sentences;
    for (int index = 0; index < repeats; ++index)
        sentences.append("Mâine ne vedem la studio la zece și aduc eu lavalierele.");
    return sentences.join(u' ');
}

} // namespace

FirstTest::FirstTest(AppState& state, std::unique_ptr<CaptureSource> microphone, PipelineMaker pipeline)
    : m_state(state), m_microphone(std::move(microphone)), m_pipeline(std::move(pipeline))
{}

// The microphone's callbacks use this object, so they are stopped and removed before its members
// go.
FirstTest::~FirstTest()
{
    stopMicrophone();
}

DictationPipeline FirstTest::standardPipeline(const AppState& state)
{
    return TolvaneFactory::pipeline(state.settings(), *state.keychain, state.dictionary(), state.snippets(),
                                    state.usage);
}

// The cases are tried in order: no outcome, then text, which wins even if a block is also noted,
// then the block, and last the notes of a run that gave neither.
QString FirstTest::resultText(const std::optional<DictationOutcome>& outcome)
{
    if (!outcome)
        return localized("I didn't hear anything. Check the microphone.");
    if (!outcome->text.isEmpty())
        return outcome->text + "\n\n" + outcome->latencies.summary() + QStringLiteral(" \u00B7 ") + outcome->provider;
    if (outcome->blocked)
        return describe(*outcome->blocked);
    return localized("No text came back. ") + outcome->notes.join("; ");
}

void FirstTest::press()
{
    // Set even if no take can start now, because the callback in haveKeys() looks at it when the
    // keys arrive.
    m_held = true;
    if (mayStart(m_recording, m_run != nullptr))
        start();
}

void FirstTest::release()
{
    // Clears what is limited to once per press, so the next press may report a problem and ask for
    // the keys again. m_awaitingKeys stays, since a callback already registered is still to come.
    m_held = false;
    m_problemReported = false;
    m_keysAsked = false;
    finish();
}

void FirstTest::start()
{
    if (const CaptureAccess access = m_microphone->access(); access != CaptureAccess::authorized) {
        failToStart(missingMicrophone(access), DiagnosticsCode{DiagnosticsCodeName::audioPermissionDenied});
        return;
    }
    // Without the keys, the test would only say that one is missing.
    if (!haveKeys())
        return;
    // Made before m_recording is set, so the state still reads as idle if making it throws.
    const DictationPipeline pipeline = m_pipeline(m_state);
    m_recording = true;
    m_text.clear();
    // The partial text and the levels are both bound to this object, so it must exist before
    // either callback is made.
    m_news = std::make_unique<QObject>();
    m_run = pipeline.begin({.onPartial = onMainThread(m_news.get(),
                                                      [this](const QString& text) {
                                                          m_text = text;
                                                          Q_EMIT changed();
                                                      })},
                           m_state.clock);
    // Straight from the microphone's thread into the run, so that a busy main thread delays no sound.
    m_microphone->onChunk = [run = m_run](const QByteArray& chunk) { run->append(chunk); };
    // Levels change m_levels and emit a signal, so unlike the sound they go through the main
    // thread.
    m_microphone->onLevel = onMainThread(m_news.get(), [this](float level) { pushLevel(level); });
    try {
        m_microphone->start(m_state.settings().microphoneUID);
    } catch (...) {
        const auto error = std::current_exception();
        // The state goes back to idle before the failure is announced, so listeners of changed()
        // don't see a take that never began.
        m_recording = false;
        discardRun();
        failToStart(describe(error), DiagnosticsCode::outcome(error).code);
        return;
    }
    Q_EMIT changed();
}

void FirstTest::failToStart(const QString& text, const std::optional<DiagnosticsCode>& code)
{
    // press() comes again with each pointer movement, so a start can fail many times in one hold.
    // With no microphone, ten movements set the text ten times but report the problem once.
    if (code && !std::exchange(m_problemReported, true))
        report(*code);
    m_text = text;
    Q_EMIT changed();
}

bool FirstTest::haveKeys()
{
    if (!m_state.readingKeys() && !m_state.keyringUnanswered())
        return true;
    // The pointer's moves press again while the button is held, and each would be another read.
    if (!std::exchange(m_keysAsked, true))
        m_state.needKeys();
    // Asked again because needKeys() may just have begun a read. The flag keeps it to one waiting
    // callback; otherwise each movement would add another.
    if (m_state.readingKeys() && !std::exchange(m_awaitingKeys, true)) {
        m_state.whenKeysRead(this, [this] {
            // Cleared before press(), which may come back to haveKeys() and need to wait anew.
            m_awaitingKeys = false;
            showKeyring();
            if (m_held)
                press();
        });
    }
    showKeyring();
    return false;
}

void FirstTest::showKeyring()
{
    // The live text of a take must not be replaced by news of the keyring.
    if (m_recording)
        return;
    if (m_state.readingKeys())
        m_text = localized("Reading the keys from the keyring…");
    else if (const auto& unanswered = m_state.keyringUnanswered())
        m_text = AppState::keyringUnansweredText(*unanswered);
    else
        m_text.clear();
    Q_EMIT changed();
}

void FirstTest::finish()
{
    if (!m_recording || !m_run)
        return;
    // m_run is kept while m_recording is cleared, which makes isFinishing() true and lets
    // mayStart() refuse a new take until showResult() resets it.
    m_recording = false;
    // This also deletes m_news, so a late partial text can't overwrite the "Writing…" set next.
    stopMicrophone();
    m_text = localized("Writing…");
    Q_EMIT changed();

    const auto finishRun = [run = m_run](const std::stop_token& stop) {
        return run->finish(DictationStyle::standard, false, stop);
    };
    runInBackground(this, finishRun, [this](Result<std::optional<DictationOutcome>> result) {
        // An error is passed on as no outcome, so both lead to the same sentence in resultText().
        showResult(result.error() ? std::nullopt : result.take());
    });
}

void FirstTest::showResult(const std::optional<DictationOutcome>& outcome)
{
    const DictationFinishReport finished(outcome, std::nullopt);
    if (finished.code)
        report(*finished.code);
    for (const DiagnosticsCode& code : finished.problems)
        report(code);
    m_text = resultText(outcome);
    // Reset before changed(), so that listeners find the test idle and ready for another press.
    m_run.reset();
    Log::app.info("First test finished");
    Q_EMIT changed();
}

// Only a take still recording is dropped; one that is already finishing goes on to its result.
// Clearing m_held keeps keys that arrive later from starting a take.
void FirstTest::cancel()
{
    m_held = false;
    m_keysAsked = false;
    if (!m_recording)
        return;
    m_recording = false;
    stopMicrophone();
    discardRun();
    m_text.clear();
    Q_EMIT changed();
}

void FirstTest::stopMicrophone()
{
    m_microphone->stop();
    m_microphone->onChunk = nullptr;
    m_microphone->onLevel = nullptr;
    m_news.reset();
}

void FirstTest::discardRun()
{
    if (!m_run)
        return;
    // Letting go of a run waits for its connection attempt to end.
    auto cancelRun = [run = std::exchange(m_run, nullptr)](const std::stop_token&) mutable {
        // The exchange moves the run out of the lambda, so this reference ends with the statement,
        // on the background thread, and not whenever the lambda itself is destroyed.
        std::exchange(run, nullptr)->cancel();
    };
    runInBackground(this, std::move(cancelRun), [](const Result<void>&) {});
}

void FirstTest::pushLevel(float level)
{
    // One level leaves for each that enters, so the count stays at levelCount.
    m_levels.erase(m_levels.begin());
    m_levels.push_back(level);
    Q_EMIT levelsChanged();
}

void FirstTest::showRecordingSample()
{
    // There is no run behind the sample: finish() returns early without one, and press() starts
    // nothing while this is set.
    m_recording = true;
    // The levels lie between 0.1 and 0.9: index 0 gives 0.1 and index 1 gives |sin(0.55)| * 0.8 +
    // 0.1, about 0.52.
    for (size_t index = 0; index < m_levels.size(); ++index)
        m_levels[index] = static_cast<float>(std::abs(std::sin(static_cast<double>(index) * 0.55)) * 0.8 + 0.1);
    Q_EMIT levelsChanged();
    Q_EMIT changed();
}

void FirstTest::showResultSample()
{
    m_text = sampleTranscript();
    Q_EMIT changed();
}

} // namespace tolvane
