/*
 * Measures the speed and accuracy of the typing engine on held-out English words with simulated
 * sloppy taps. `sloppyTyping` prepares the samples, and both benchmarks feed them to an engine
 * from `fullEngine`, one with whole words and one with growing beginnings of words. Building the
 * engine and the samples happens before any timing.
 */
#include "TolvaneCore/Typing/Keys/TypoSimulator.h"
#include "bench/Typing/Corpus.h"
#include "bench/support/Figures/Figures.h"
#include "support/Typing/TestKeyboard.h"

namespace tolvane {
namespace {

constexpr std::size_t sampleSize = 5000;

struct Sample {
    QString word;
    std::vector<Tap> taps;
    TypingContext context;
};

/// The English tables stand in for the Romanian ones too, so that both searches do their full work.
TypingEngine fullEngine()
{
    return {Corpus::english().tables, Corpus::english().tables, testGeometry()};
}

/// Words from all over the held-out texts, tapped so sloppily that about a third come out wrong.
std::vector<Sample> sloppyTyping()
{
    constexpr float scatterInPoints = 11;
    // The fixed seed gives the same taps for the same corpus, so that runs can be compared.
    SeededGenerator rng(1);
    std::vector<Sample> all;
    for (const QStringList& text : Corpus::english().heldOut) {
        // Starts empty for each text, so a first word has no previous one. Later words get the
        // word that was meant before them, not what the engine made of it.
        std::optional<QString> previous;
        for (const QString& word : text)
            all.push_back({word, TypoSimulator::taps(word, testGeometry(), rng, scatterInPoints),
                           TypingContext{.previous = std::exchange(previous, word)}});
    }
    std::vector<Sample> samples;
    // Picks at even distances: with 20,000 words, index 1 takes word 4 and index 4,999 takes word
    // 19,996. With fewer than 5,000 words some are taken more than once, and with none `at`
    // throws.
    for (std::size_t index = 0; index < sampleSize; ++index)
        samples.push_back(all.at(index * all.size() / sampleSize));
    return samples;
}

// Assumes that `words` was counted over a single pass of the samples: 4,000 give 80 %. A second
// iteration would double the count, hence the one iteration of `decoding`.
void reportShare(const QString& name, int words)
{
    reportFigure("Touch typing: " + name, 100.0 * words / sampleSize, "%");
}

void decoding(benchmark::State& state)
{
    const TypingEngine engine = fullEngine();
    const auto samples = sloppyTyping();
    std::vector<double> times;
    int rightBefore = 0;
    int rightAfter = 0;
    int cleanChanged = 0;
    for (auto _ : state) {
        for (const Sample& sample : samples) {
            TypingResult result;
            times.push_back(millisecondsOf([&] { result = engine.result(sample.taps, sample.context); }));
            rightBefore += result.typed == sample.word;
            // Where the engine offers no correction, the typed word stands and is judged.
            rightAfter += result.correction.value_or(result.typed) == sample.word;
            // Here the taps come straight from the word, without scatter, so any correction counts
            // as wrong. This call stays outside the timing.
            cleanChanged += engine.result(tapsOf(sample.word), sample.context).correction.has_value();
        }
    }
    // Of 5,000 times, the one reported has 50 above it in sorted order.
    reportFigure("Touch typing: decoding a word, 99th percentile", percentile(times, 99), "ms", atMost(5));
    reportShare("words right before correction", rightBefore);
    reportShare("words right after correction", rightAfter);
    reportShare("clean words wrongly changed", cleanChanged);
}
BENCHMARK(decoding)->Iterations(1);

void nextLetterOdds(benchmark::State& state)
{
    const TypingEngine engine = fullEngine();
    const auto samples = sloppyTyping();
    std::vector<double> times;
    for (auto _ : state) {
        for (const Sample& sample : samples) {
            // A word of five taps gives five timings, for its first tap up to all five.
            for (std::size_t typed = 1; typed <= sample.taps.size(); ++typed) {
                const Taps soFar = Taps(sample.taps).first(typed);
                // Keeps the compiler from dropping a call whose result is not used.
                times.push_back(millisecondsOf([&] { benchmark::DoNotOptimize(engine.likelyLetters(soFar)); }));
            }
        }
    }
    reportFigure("Touch typing: next-letter odds, 99th percentile", percentile(times, 99), "ms", atMost(2));
}
BENCHMARK(nextLetterOdds)->Iterations(1);

} // namespace
} // namespace tolvane
