#pragma once

#include "TolvaneCore/Meetings/FinalTranscriptInputs.h"
#include "TolvaneCore/Meetings/FinalTranscriptNetworkWatcher.h"
#include "TolvaneCore/Meetings/FinalTranscriptionQueue.h"
#include "TolvanePlatform/Base/Timer.h"

#include <QObject>

namespace tolvane {

class AppState;

/// Keeps the final-transcription queue going: recovers interrupted meetings at the start, and runs the queue once
/// the keys are known, when the network returns and when a retry falls due.
class FinalTranscripts : public QObject {
public:
    explicit FinalTranscripts(AppState& state);

    [[nodiscard]] const std::shared_ptr<FinalTranscriptionQueue>& queue() const { return m_queue; }

    void run(bool timed);

private:
    [[nodiscard]] std::shared_ptr<FinalTranscriptionQueue> makeQueue();
    void copyInputs();
    void recover();
    void runIfRetryIsDue();

    AppState& m_state;
    const std::shared_ptr<FinalTranscriptInputs> m_inputs = std::make_shared<FinalTranscriptInputs>();
    const std::shared_ptr<FinalTranscriptionQueue> m_queue;
    FinalTranscriptNetworkWatcher m_networkWatcher;
    Timer m_retryCheck;
    bool m_checkingRetry = false;
};

} // namespace tolvane
