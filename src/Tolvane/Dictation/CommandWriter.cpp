/*
 * Turns a spoken instruction and the text selected for it into a rewrite, and types that in place
 * of the selection. `complete` packs what the work needs into a `Job`, which runs in the
 * background and boils each way it can go down to an `Ending`. `conclude` takes that `Ending`, or
 * the error that was thrown, closes the timed action, writes the history and returns the message,
 * which goes to the display as the take's one `takeCompleted`.
 */
#include "Tolvane/Dictation/CommandWriter.h"

#include "Tolvane/Dictation/DictationDisplay.h"
#include "Tolvane/Dictation/TakeHistory.h"
#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Base/Background.h"

#include <utility>

namespace tolvane {
namespace {

struct Replacement {
    HistoryEntry entry;
    Delivery delivery;
};

// A refusal outranks the failure codes, and of several codes the first one counts. With neither,
// the take simply had no text.
DiagnosticsCode whyNoInstruction(const DictationOutcome& outcome)
{
    if (outcome.blocked)
        return outcome.blocked->diagnosticsCode();
    return outcome.failureCodes.empty() ? DiagnosticsCode{DiagnosticsCodeName::dictationNoText}
                                        : outcome.failureCodes.front();
}

} // namespace

struct CommandWriter::Ending {
    /// Absent when the rewrite reached its field.
    std::optional<DiagnosticsCode> failure;
    std::optional<StatusMessage> message;
    std::optional<Replacement> replacement;
};

/// The background half of one command. It throws what the rewrite throws.
struct CommandWriter::Job {
    Take take;
    CommandProcessor processor;
    std::shared_ptr<Typist> typist;
    std::shared_ptr<UsageTracker> usage;
    Clock& clock;

    Ending operator()(const std::stop_token& stop) const
    {
        const auto outcome = take.run->finish(DictationStyle::standard, true, stop);
        if (!outcome)
            return {DiagnosticsCode{DiagnosticsCodeName::dictationNoText}};
        // Both endings lack an instruction, but only a refusal is worth telling the user about. An
        // empty recording without one ends silently, with just its diagnostics code.
        if (outcome->raw.isEmpty() && outcome->blocked)
            return {whyNoInstruction(*outcome), StatusMessage::refused(*outcome->blocked)};
        if (outcome->raw.isEmpty())
            return {whyNoInstruction(*outcome)};

        // An absent selection and an empty one end alike. The check comes before the rewrite, so
        // no tokens are spent and nothing is typed.
        const QString selection = take.selection.get().value_or(QString());
        if (selection.isEmpty())
            return {DiagnosticsCode{DiagnosticsCodeName::dictationNoSelection}, StatusMessage::noSelection()};

        // The replacement is returned even when the insertion reports a code, so that the
        // rewritten text still reaches the history.
        const Replacement replacement = replace(selection, *outcome, stop);
        const InsertionResult& result = replacement.delivery.result;
        return {result.diagnosticsCode(), StatusMessage::ofInsertion(result), replacement};
    }

    [[nodiscard]] Replacement replace(const QString& selection, const DictationOutcome& instruction,
                                      const std::stop_token& stop) const
    {
        // The clock starts once the instruction has been transcribed and is read again after the
        // typing, so `llm` covers both rewrite and insertion. With 0.8 s of `stt` and 1.5 s
        // elapsed, the total is 2.3 s; an absent `stt` counts as zero.
        const Seconds start = clock.uptime();
        const auto rewrite = processor.rewrite(selection, instruction.raw, stop);
        // Recorded before the typing, because the tokens are used up whatever becomes of the
        // insertion.
        usage->recordTokens(rewrite.response.model, rewrite.response.usage, clock.now());
        const Delivery delivery = typist->type(rewrite.text);

        const Seconds elapsed = clock.uptime() - start;
        const auto stt = instruction.latencies.stt;
        return {{.raw = '[' + instruction.raw + "] " + selection,
                 .cleaned = rewrite.text,
                 .provider = instruction.provider,
                 .cleanupPath = "command",
                 .mode = "command",
                 .latencies = {.stt = stt, .llm = elapsed, .total = stt.value_or(0s) + elapsed}},
                delivery};
    }
};

CommandWriter::CommandWriter(AppState& state, DictationDisplay& display, std::shared_ptr<Typist> typist)
    : m_state(state), m_display(display), m_typist(std::move(typist))
{}

void CommandWriter::complete(Take take, const CommandProcessor& processor)
{
    // Copied first, since the take is moved into the job below while the answer still needs its
    // token.
    const DiagnosticsActionToken action = take.action;
    runInBackground(
        this, Job{std::move(take), processor, m_typist, m_state.usage, m_state.clock},
        [this, action](Result<Ending> result) { m_display.takeCompleted(conclude(std::move(result), action)); });
}

std::optional<StatusMessage> CommandWriter::conclude(Result<Ending> result, DiagnosticsActionToken action)
{
    ActionTimer& actions = ActionTimer::shared();
    if (result.error()) {
        // An error skips the history, as there is no replacement to record, but the action must be
        // finished here too.
        const auto failure = DiagnosticsCode::outcome(result.error());
        actions.finish(action, failure.result, failure.code);
        return StatusMessage::commandFailed(result.error());
    }

    const Ending ending = result.take();
    actions.finish(action, ending.failure ? DiagnosticsResult::failed : DiagnosticsResult::ok, ending.failure);
    if (ending.replacement)
        recordInHistory(m_state, ending.replacement->entry, ending.replacement->delivery);
    return ending.message;
}

} // namespace tolvane
