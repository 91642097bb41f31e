#pragma once

#include "Tolvane/Dictation/CorrectionWatch.h"
#include "Tolvane/Dictation/StatusMessage.h"
#include "Tolvane/Dictation/Take.h"
#include "Tolvane/Dictation/Typist.h"

#include <QObject>

namespace tolvane {

/// Turns a finished dictation into text in the front application, and keeps the records of it.
class DictationWriter : private QObject {
public:
    DictationWriter(AppState& state, DictationDisplay& display, std::shared_ptr<Typist> typist);

    /// Returns at once. Several takes may be under way.
    void complete(Take take);

private:
    struct Written {
        DictationStyle style = DictationStyle::standard;
        /// Absent for a silent take.
        std::optional<DictationOutcome> outcome;
        /// Absent when there was no text.
        std::optional<Delivery> delivery;
    };

    /// Returns what the user must be told.
    [[nodiscard]] std::optional<StatusMessage> conclude(Result<Written> result, DiagnosticsActionToken action);
    void record(const DictationOutcome& outcome, DictationStyle style, const Delivery& delivery);

    AppState& m_state;
    DictationDisplay& m_display;
    const std::shared_ptr<Typist> m_typist;
    CorrectionWatch m_corrections;
};

} // namespace tolvane
