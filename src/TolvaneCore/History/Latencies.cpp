/*
 * Writes the stage times on one line in whole milliseconds: 0.812 seconds becomes "812 ms", and an
 * unmeasured stage a dash.
 */
#include "TolvaneCore/History/Latencies.h"

#include "TolvaneCore/Text/Numbers.h"

namespace tolvane {

QString Latencies::summary() const
{
    const auto text = [](std::optional<Seconds> time) {
        return time ? Numbers::fixed(time->count() * 1000, 0) + " ms" : QString("-");
    };
    return QString("STT %1 · LLM %2 · insert %3 · total %4").arg(text(stt), text(llm), text(insert), text(total));
}

} // namespace tolvane
