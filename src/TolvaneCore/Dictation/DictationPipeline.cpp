#include "TolvaneCore/Dictation/DictationPipeline.h"

#include "TolvaneCore/Dictation/DictationRun.h"

namespace tolvane {

std::shared_ptr<DictationRun> DictationPipeline::begin(Listeners listeners, Clock& clock) const
{
    // Connecting while the user speaks spares cleanup the wait.
    cleaner->prewarm();
    return std::make_shared<DictationRun>(*this, std::move(listeners), clock);
}

} // namespace tolvane
