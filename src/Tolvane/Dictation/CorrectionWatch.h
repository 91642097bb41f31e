#pragma once

#include "TolvaneCore/Dictation/CorrectionLearner.h"
#include "TolvaneCore/Insertion/WatchedField.h"
#include "TolvanePlatform/Base/Time.h"

#include <memory>

namespace tolvane {

class AppState;
class DictationDisplay;

/// Looks twice at the field that a dictation went into, and teaches the dictionary what the user corrected there.
class CorrectionWatch {
public:
    CorrectionWatch(AppState& state, DictationDisplay& display);
    ~CorrectionWatch();

    /// Returns at once, and ends the previous watch.
    void watch(const QString& inserted, const WatchedField& field);

private:
    struct Watch;

    void lookAfter(Seconds delay);
    void look();
    void learn(const CorrectionLearner::Correction& correction);

    AppState& m_state;
    DictationDisplay& m_display;
    std::unique_ptr<Watch> m_watch;
};

} // namespace tolvane
