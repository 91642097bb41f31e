/*
 * Cleans a transcript by way of a language model, with local rules as the fallback at each stage.
 * Snippet triggers become tokens first; a short text then takes the local path, and a longer one
 * is cut into pieces that are sent in parallel. Each piece records its response or its failure,
 * tally sums these up, and join builds one text, with local rules filling in for failed pieces.
 * Post-processing follows, and the expansions replace their tokens at the very end. If a token is
 * lost on the way, the whole take is cleaned locally.
 */
#include "TolvaneCore/Dictation/TextCleaner.h"

#include "TolvaneCore/Dictation/CleanupPieces.h"
#include "TolvaneCore/Dictation/DictionaryPrompt.h"
#include "TolvaneCore/Dictation/LocalRules.h"
#include "TolvaneCore/Dictation/PostProcessor.h"
#include "TolvaneCore/Services/LLMError.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvaneCore/Text/WordCount.h"
#include "TolvanePlatform/Base/Cancellation.h"
#include "TolvanePlatform/Base/Parallel.h"

#include <algorithm>

namespace tolvane {
namespace {

constexpr auto tokenLost = "snippet token lost";

QString composeSystemPrompt(const TextCleaner::Options& options)
{
    const SpokenLanguages& languages = options.languages;
    switch (languages.profile()) {
    case SpokenLanguages::Profile::home: return options.basePrompt + DictionaryPrompt::romanian(options.dictionary);
    case SpokenLanguages::Profile::mixed:
        return options.basePrompt + "\n\n# Alte limbi\n\nVorbitorul mai folosește: " +
               languages.names(QLocale(QLocale::Romanian), {"ro", "en"}) +
               ". Păstrezi limba în care s-a vorbit și amestecul de limbi exact cum sunt; nu traduci niciodată. "
               "Regulile despre diacriticele românești se aplică doar cuvintelor românești. În celelalte limbi "
               "folosești ortografia și punctuația lor." +
               DictionaryPrompt::romanian(options.dictionary);
    case SpokenLanguages::Profile::other:
        return options.neutralPrompt +
               "\n\n# Languages\n\nThe speaker uses: " + languages.names(QLocale(QLocale::English)) + '.' +
               DictionaryPrompt::english(options.dictionary);
    }
    // Each profile above returns, so this is reached only by a value outside the three.
    return {};
}

// Checks presence alone: the model may move a token or repeat it, and restore then expands it
// wherever it stands.
bool keepsTokens(const QString& input, const QString& output)
{
    return std::ranges::all_of(SnippetEngine::tokens(input),
                               [&](const QString& token) { return output.contains(token); });
}

} // namespace

// The system prompt is built once, from m_options and not from the parameter, which has been moved
// from by then. This depends on m_options being declared before m_systemPrompt.
TextCleaner::TextCleaner(std::shared_ptr<LLMClient> llm, Options options, Clock& clock)
    : m_llm(std::move(llm)), m_options(std::move(options)), m_systemPrompt(composeSystemPrompt(m_options)),
      m_clock(clock)
{}

CleanupResult TextCleaner::clean(const QString& transcript, DictationStyle style, const std::stop_token& stop) const
{
    const QString text = Text::trimmed(transcript);
    if (text.isEmpty())
        return {};
    const auto guarded = m_options.snippets.protect(text);
    // Words are counted with the tokens in place, so the length of an expansion has no bearing on
    // the path taken.
    if (Text::wordCount(guarded.text) <= m_options.skipThreshold)
        return {.text = cleanLocally(text, guarded, style), .path = CleanupPath::shortLocal};

    const Seconds start = m_clock.uptime();
    const auto pieces = cleanPieces(guarded.text, style, stop);
    CleanupResult result = tally(pieces);
    // Elapsed time for all pieces together, not the sum of their separate calls.
    result.llmSeconds = m_clock.uptime() - start;

    if (result.path == CleanupPath::llm) {
        // Expansions go in last, so that no rule alters them.
        if (auto restored = SnippetEngine::restore(postProcess(join(pieces, style), style), guarded.expansions)) {
            result.text = std::move(*restored);
            return result;
        }
        // Usage, model and time stay in the result, since the calls were made even though their
        // text is dropped.
        result.path = CleanupPath::fallbackLocal;
        result.failure = tokenLost;
    }
    result.text = cleanLocally(text, guarded, style);
    return result;
}

std::optional<QString> TextCleaner::sanityProblem(const QString& input, const QString& output)
{
    constexpr qsizetype spareWords = 12;
    constexpr qsizetype fewestWordsToJudgeLoss = 8;

    // Counting at least one word keeps the limits below meaningful for an input in which no words
    // are found.
    const qsizetype given = std::max<qsizetype>(Text::wordCount(input), 1);
    const qsizetype returned = Text::wordCount(output);
    if (output.isEmpty())
        return "empty output";
    // For 10 words given, 32 returned still pass and 33 do not.
    if (returned > 2 * given + spareWords)
        return QString("output much longer than input (%1 vs %2 words)").arg(returned).arg(given);
    // For 9 words given, 3 returned pass and 2 do not. Shorter inputs are not judged, as removing
    // filler may rightly take most of them.
    if (given >= fewestWordsToJudgeLoss && 3 * returned < given)
        return QString("output lost most words (%1 vs %2)").arg(returned).arg(given);
    // These are the tags that ask wraps around the input, so finding one means that the model
    // echoed its message.
    if (output.contains(u"<transcript>") || output.contains(u"</transcript>"))
        return "output contains tags";
    return std::nullopt;
}

std::vector<TextCleaner::Piece> TextCleaner::cleanPieces(const QString& text, DictationStyle style,
                                                         const std::stop_token& stop) const
{
    constexpr qsizetype targetWords = 70;
    constexpr qsizetype minimumToSplit = 90;

    const QStringList inputs = CleanupPieces::chunks(text, targetWords, minimumToSplit);
    // Sized before the work starts, so each task writes to its own slot and the vector never
    // reallocates under the others. The slots also keep the pieces in spoken order, whichever
    // finishes first.
    std::vector<Piece> pieces(inputs.size());
    forEachInParallel(pieces.size(), pieces.size(), stop, [&](std::size_t index, const std::stop_token& pieceStop) {
        pieces[index] = cleanPiece(inputs[static_cast<qsizetype>(index)], style, pieceStop);
    });
    return pieces;
}

TextCleaner::Piece TextCleaner::cleanPiece(const QString& input, DictationStyle style,
                                           const std::stop_token& stop) const
{
    Piece piece{.input = input};
    try {
        piece.response = ask(input, style, stop);
        // Thrown inside the try so that a cut-off answer is handled like a failed call. The
        // response stays in the piece, and tally still counts its usage.
        if (piece.response->isTruncated())
            throw LLMError::truncated();
    } catch (const std::exception& error) {
        // A requested stop has to leave as an exception here; otherwise it would be recorded as a
        // failure of the model and the piece would be cleaned locally.
        throwIfStopped(stop);
        piece.failure = describe(error);
        piece.error = std::current_exception();
        Log::llm.error("LLM cleanup failed: %1", *piece.failure);
        return piece;
    }

    // Trimmed before the check, so that an answer of nothing but white space is rejected as empty.
    piece.response->text = Text::trimmed(piece.response->text);
    piece.failure = sanityProblem(input, piece.response->text);
    if (piece.failure)
        Log::llm.error("LLM output rejected: %1", *piece.failure);
    else if (!keepsTokens(input, piece.response->text))
        piece.failure = tokenLost;
    return piece;
}

LLMResponse TextCleaner::ask(const QString& input, DictationStyle style, const std::stop_token& stop) const
{
    constexpr qsizetype wordsInBaseTimeout = 30;
    constexpr Seconds timePerFurtherWord = 0.02s;
    constexpr Seconds longestTimeout = 10s;
    constexpr qsizetype fewestTokens = 256;

    // The first 30 words are covered by the configured timeout. An input of 130 words has 100
    // further ones and gets 2 seconds more, up to 10 seconds in all.
    const qsizetype furtherWords = std::max<qsizetype>(Text::wordCount(input) - wordsInBaseTimeout, 0);
    const Seconds timeout = std::min(longestTimeout, m_options.timeout + furtherWords * timePerFurtherWord);
    // Twice the character count, but at least 256: 100 characters give 256, and 400 give 800.
    const auto maxTokens = static_cast<int>(std::max(fewestTokens, 2 * Text::count(input)));
    const QString message = "<stil>" + promptInstruction(style) + "</stil>\n<transcript>" + input + "</transcript>";
    return m_llm->complete(m_systemPrompt, message, m_options.model, maxTokens, timeout, stop);
}

CleanupResult TextCleaner::tally(const std::vector<Piece>& pieces)
{
    CleanupResult result{.path = CleanupPath::llm, .usage = TokenUsage()};
    QStringList failures;
    for (const Piece& piece : pieces) {
        // A rejected or truncated response was still produced, so its usage counts as well.
        if (piece.response)
            *result.usage += piece.response->usage;
        if (piece.response && !piece.response->model.isEmpty() && !result.model)
            result.model = piece.response->model;
        if (piece.failure)
            failures.append(*piece.failure);
        // For the account error and the failure code, as for the model, the first piece that has
        // one decides. Rejected answers carry no exception and so give no code.
        if (!result.blocked)
            result.blocked = errorAs<AccountError>(piece.error);
        if (piece.error && !result.failureCode)
            result.failureCode = DiagnosticsCode::outcome(piece.error).code;
    }

    // Only when every piece has failed does the whole take count as local. The call to value also
    // copes with an empty list, where indexing would not.
    if (failures.size() == std::ssize(pieces)) {
        result.path = CleanupPath::fallbackLocal;
        result.failure = failures.value(0);
    } else if (!failures.isEmpty()) {
        // The path stays that of the model here, and the failure reads like "2/5 pieces cleaned
        // locally: " with the first reason after it.
        result.failure =
            QString("%1/%2 pieces cleaned locally: ").arg(failures.size()).arg(pieces.size()) + failures.front();
    }
    return result;
}

QString TextCleaner::join(const std::vector<Piece>& pieces, DictationStyle style) const
{
    QStringList texts;
    for (const Piece& piece : pieces) {
        // Reading the response relies on cleanPiece, which sets a failure whenever there is no
        // response.
        const QString text =
            piece.failure ? LocalRules::apply(piece.input, style, m_options.languages) : piece.response->text;
        // Comparing addresses picks out the last piece. The others are closed as sentences because
        // more text follows them, while the end of the take is left as it came.
        texts.append(&piece == &pieces.back() ? text : LocalRules::closeSentence(text));
    }
    return CleanupPieces::join(texts);
}

QString TextCleaner::cleanLocally(const QString& text, const SnippetEngine::Protected& guarded,
                                  DictationStyle style) const
{
    const auto applyRules = [&](const QString& input) {
        return postProcess(LocalRules::apply(input, style, m_options.languages), style);
    };
    // If the rules or the post-processing damage a token, they run again on the text without
    // tokens. The triggers then stay as spoken, but no stray token reaches the result.
    const auto restored = SnippetEngine::restore(applyRules(guarded.text), guarded.expansions);
    return restored ? *restored : applyRules(text);
}

QString TextCleaner::postProcess(const QString& text, DictationStyle style) const
{
    return PostProcessor::apply(text, style, m_options.dictionary, m_options.languages);
}

} // namespace tolvane
