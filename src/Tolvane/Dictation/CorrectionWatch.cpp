/*
 * Learns from what the user changes in a text shortly after it was inserted. `watch` starts a
 * timer, `look` then reads the field in the background and compares it with the inserted text, and
 * `learn` stores each new correction on the way back. A first look that could read the field
 * schedules a second one; otherwise the watch ends. The `Watch` object is the receiver of timers
 * and answers, so its lifetime is what keeps a stale answer from arriving.
 */
#include "Tolvane/Dictation/CorrectionWatch.h"

#include "Tolvane/Dictation/DictationDisplay.h"
#include "Tolvane/State/AppState.h"
#include "TolvaneCore/Dictation/LearnedCorrections.h"
#include "TolvaneCore/Dictation/LearningSpellCheck.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Text/Characters.h"
#include "TolvanePlatform/Base/Background.h"

#include <algorithm>
#include <utility>

namespace tolvane {
namespace {

using Correction = CorrectionLearner::Correction;
using Corrections = std::vector<Correction>;

constexpr Seconds untilFirstLook = 6s;
// Counted from the end of the first look, so the second comes about 15 seconds after the
// insertion, plus the time the first reading took.
constexpr Seconds untilSecondLook = 9s;

/// One insertion, and what has been learned from it so far.
struct Subject {
    QString inserted;
    WatchedField field;
    SpokenLanguages languages;
    Corrections learned;

    /// Nothing when the field can no longer be read. It waits for the application and may load word lists.
    [[nodiscard]] std::optional<Corrections> newLessons() const
    {
        constexpr qsizetype leastRadius = 400;

        // The stretch to read grows with the insertion but has a floor: 100 characters ask for
        // 400, and 300 ask for 600.
        const auto observed = field.currentText(std::max(2 * Text::count(inserted), leastRadius));
        if (!observed)
            return std::nullopt;
        Corrections found = CorrectionLearner::corrections(inserted, *observed, languages.keepsCedillas());
        // Leaves before the spell checker is made, so that an unchanged text loads no word lists.
        if (found.empty())
            return found;

        SpellChecker checker;
        const auto plan = LearningSpellCheck::plan(languages, checker.availableLanguages());
        std::erase_if(found, [&](const Correction& each) { return knows(each) || !plan.worthLearning(each, checker); });
        return found;
    }

    [[nodiscard]] bool knows(const Correction& correction) const
    {
        return std::ranges::find(learned, correction) != learned.end();
    }
};

} // namespace

/// Receives its own timers and answers, so that replacing it calls them off.
struct CorrectionWatch::Watch : QObject {
    Subject subject;
    bool hasLooked = false;
};

CorrectionWatch::CorrectionWatch(AppState& state, DictationDisplay& display) : m_state(state), m_display(display) {}

CorrectionWatch::~CorrectionWatch() = default;

void CorrectionWatch::watch(const QString& inserted, const WatchedField& field)
{
    // Destroys the previous watch, and with it any timer or answer still on its way.
    m_watch = std::make_unique<Watch>();
    m_watch->subject = {inserted, field, SpokenLanguages(m_state.settings().languageCodes)};
    lookAfter(untilFirstLook);
}

void CorrectionWatch::lookAfter(Seconds delay)
{
    m_state.clock.callAfter(delay, m_watch.get(), [this] { look(); });
}

void CorrectionWatch::look()
{
    // The background gets a copy of the subject, because `learn` may change the original on the
    // main thread.
    const auto read = [subject = m_watch->subject](const std::stop_token&) { return subject.newLessons(); };
    runInBackground(m_watch.get(), read, [this](Result<std::optional<Corrections>> result) {
        // A reading that failed and a field that can't be read come to the same: no lessons, and
        // no second look.
        const auto lessons = result.error() ? std::nullopt : result.take();
        for (const Correction& correction : lessons.value_or(Corrections()))
            learn(correction);
        // The exchange gives false once, after the first look. The reset has to follow the
        // learning, which still uses the subject.
        if (lessons && !std::exchange(m_watch->hasLooked, true))
            lookAfter(untilSecondLook);
        else
            m_watch.reset();
    });
}

void CorrectionWatch::learn(const Correction& correction)
{
    // A word that was corrected twice in one text is still one sighting.
    if (m_watch->subject.knows(correction))
        return;
    // Also keeps the second look, which copies the subject anew, from bringing the same correction
    // again.
    m_watch->subject.learned.push_back(correction);

    // Memory and dictionary are both changed by `learn`, so both must be stored afterwards: one is
    // saved, the other handed back to the state.
    LearnedCorrections memory = LearnedCorrections::load();
    PersonalDictionary dictionary = m_state.dictionary();
    memory.learn(correction, dictionary);
    memory.save();
    m_state.setDictionary(std::move(dictionary));
    Log::pipeline.info("Learned a correction");
    m_display.showIfIdle(StatusMessage::learned(correction.written));
}

} // namespace tolvane
