/*
 * Finishes a dictation in the background, types its text and records how it went. `complete`
 * settles the style and sends the work off; the lambda there returns a `Written`, in which a
 * missing outcome or delivery tells how far the take came. `conclude` turns that into diagnostics,
 * history, usage figures and a message for the display. After a delivery it may also start the
 * watch for corrections.
 */
#include "Tolvane/Dictation/DictationWriter.h"

#include "Tolvane/Dictation/DictationDisplay.h"
#include "Tolvane/Dictation/TakeHistory.h"
#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Diagnostics/Diagnostics.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Text/WordCount.h"
#include "TolvanePlatform/Base/Background.h"

#include <utility>

namespace tolvane {
namespace {

void send(const DictationFinishReport& report, DiagnosticsActionToken action)
{
    ActionTimer::shared().finish(action, report.result, report.code);
    // Problems are reported one by one besides the action, which carries a single result.
    for (const DiagnosticsCode& code : report.problems)
        Diagnostics::shared().problem(code, DiagnosticsScreen::overlay);
}

// The order sets the priority: what the insertion has to say comes first, then a refusal, then the
// lack of text. A refusal is thus shown even if some text was delivered without trouble. Nothing
// is returned when all went well.
std::optional<StatusMessage> messageFor(const DictationOutcome& outcome, const std::optional<Delivery>& delivery)
{
    if (auto copied = delivery ? StatusMessage::ofInsertion(delivery->result) : std::nullopt)
        return copied;
    if (outcome.blocked)
        return StatusMessage::refused(*outcome.blocked);
    if (!delivery)
        return StatusMessage::noText(outcome.notes);
    return std::nullopt;
}

} // namespace

DictationWriter::DictationWriter(AppState& state, DictationDisplay& display, std::shared_ptr<Typist> typist)
    : m_state(state), m_display(display), m_typist(std::move(typist)), m_corrections(state, display)
{}

void DictationWriter::complete(Take take)
{
    const DiagnosticsActionToken action = take.action;
    const FrontApp target = take.targetApp.value_or(FrontApp());
    // Settings are read here, before the work leaves this thread, so that a later change doesn't
    // affect a take under way. Without a known target, the style is resolved from an empty
    // application.
    const DictationStyle style = m_state.settings().appStyles.resolve(target.bundleID, target.windowTitle);

    auto write = [take = std::move(take), style, typist = m_typist](const std::stop_token& stop) {
        Written written{style, take.run->finish(style, false, stop)};
        // A silent take and an empty text both skip the typing and leave the delivery absent,
        // which `conclude` relies on.
        if (written.outcome && !written.outcome->text.isEmpty()) {
            written.delivery = typist->type(written.outcome->text);
            // The application that the typist found is preferred. The one noted with the take only
            // fills the gap.
            if (!written.delivery->app)
                written.delivery->app = take.targetApp;
        }
        return written;
    };
    runInBackground(this, std::move(write), [this, action](Result<Written> result) {
        m_display.takeCompleted(conclude(std::move(result), action));
    });
}

std::optional<StatusMessage> DictationWriter::conclude(Result<Written> result, DiagnosticsActionToken action)
{
    // Finishes the action here, because `send` needs a result that an error doesn't have.
    if (result.error()) {
        const auto failure = DiagnosticsCode::outcome(result.error());
        ActionTimer::shared().finish(action, failure.result, failure.code);
        return StatusMessage::noText({describe(result.error())});
    }

    const auto [style, outcome, delivery] = result.take();
    send(DictationFinishReport(outcome, delivery ? delivery->result.diagnosticsCode() : std::nullopt), action);
    // A silent take has been reported to diagnostics by now, but the user isn't told and no
    // history is kept.
    if (!outcome)
        return std::nullopt;
    if (delivery) {
        record(*outcome, style, *delivery);
        // Only an insertion that left a readable field behind can be watched. A new watch ends the
        // one for the previous dictation.
        if (m_state.settings().learnFromCorrections && delivery->result.field)
            m_corrections.watch(outcome->text, *delivery->result.field);
    }
    return messageFor(*outcome, delivery);
}

void DictationWriter::record(const DictationOutcome& outcome, DictationStyle style, const Delivery& delivery)
{
    Latencies latencies = outcome.latencies;
    // The outcome's figures stop before the typing, so its duration is added here: a total of 1.2
    // s and an insertion of 0.3 s give 1.5 s. An absent total counts as zero.
    latencies.insert = delivery.duration;
    latencies.total = latencies.total.value_or(0s) + delivery.duration;
    Log::pipeline.info("Inserted via %1: %2", rawValue(delivery.result.method), latencies.summary());

    m_state.usage->recordDictation(Text::wordCount(outcome.text), outcome.audioSeconds, m_state.clock.now());
    recordInHistory(m_state,
                    {.raw = outcome.raw,
                     .cleaned = outcome.text,
                     .style = style,
                     .provider = outcome.provider,
                     .cleanupPath = rawValue(outcome.cleanupPath),
                     .mode = "dictation",
                     .latencies = latencies},
                    delivery);
}

} // namespace tolvane
