#pragma once

#include "Tolvane/Dictation/StatusMessage.h"
#include "Tolvane/Dictation/Take.h"
#include "TolvaneCore/Dictation/CommandProcessor.h"

#include <QObject>

namespace tolvane {

class AppState;
class DictationDisplay;
class Typist;

/// Replaces the selection of a finished command with its rewrite, and keeps the records of it.
class CommandWriter : private QObject {
public:
    CommandWriter(AppState& state, DictationDisplay& display, std::shared_ptr<Typist> typist);

    /// Returns at once. Several takes may be under way.
    void complete(Take take, const CommandProcessor& processor);

private:
    struct Ending;
    struct Job;

    /// Returns what the user must be told.
    [[nodiscard]] std::optional<StatusMessage> conclude(Result<Ending> result, DiagnosticsActionToken action);

    AppState& m_state;
    DictationDisplay& m_display;
    const std::shared_ptr<Typist> m_typist;
};

} // namespace tolvane
