#include "Tolvane/Dictation/PillFace.h"

#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Paint/Theme.h"
#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>

namespace tolvane {
namespace {

using Content = PillFace::Content;

QColor dimInk()
{
    return whiteAt(0.55);
}

QString timerText(const AppState& state, const QDateTime& date)
{
    const qint64 seconds = std::max<qint64>(state.recordingStartedAt().value_or(date).msecsTo(date) / 1000, 0);
    return QString("%1:%2 ").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

PillFace commandFace(const AppState& state)
{
    return {.tag = "cmd",
            .led = Theme::cmdDot,
            .ledLit = true,
            .ink = GlassPalette::pillCommandText,
            .content = Content::textWithWave,
            .text = state.partialText().isEmpty() ? localized("say what to do") : state.partialText(),
            .rim = GlassPalette::commandRim.color()};
}

PillFace dictationFace(const AppState& state, const QDateTime& date)
{
    const bool showsPausedNote = state.livePaused() && state.partialText().isEmpty();
    QString text = showsPausedNote ? localized("live text paused until the 1st") : state.partialText();
    if (state.isHandsFree())
        text.prepend(timerText(state, date));
    return {.tag = state.isHandsFree() ? "hf" : "rec",
            .led = Theme::rec,
            .ledLit = true,
            .ink = showsPausedNote ? dimInk() : GlassPalette::pillRecText.color(),
            .content = text.isEmpty() ? Content::wave : Content::textWithWave,
            .text = text};
}

PillFace listeningFace(const AppState& state, const QDateTime& date)
{
    if (!state.audioFlowing())
        return {.tag = "wait", .led = Theme::rec, .ink = dimInk(), .text = localized("wait")};
    return state.isCommandMode() ? commandFace(state) : dictationFace(state, date);
}

} // namespace

PillFace PillFace::of(const AppState& state, const QDateTime& date)
{
    const qint64 beats = date.toMSecsSinceEpoch() / beat.count();
    const TolvaneStatus& status = state.status();
    switch (status.kind) {
    case TolvaneStatus::Kind::notice:
        return {.tag = "ok", .led = Theme::paper, .ledLit = true, .text = status.code, .caption = status.message};
    case TolvaneStatus::Kind::error:
        return {
            .tag = "err", .led = Theme::rec, .ledLit = beats % 2 == 0, .text = status.code, .caption = status.message};
    case TolvaneStatus::Kind::listening: return listeningFace(state, date);
    case TolvaneStatus::Kind::processing:
        return {.tag = "rdy", .led = Theme::ledOff, .text = localized("writing") + QString(beats % 4, '.')};
    case TolvaneStatus::Kind::idle:
    case TolvaneStatus::Kind::paused: break;
    }
    return {.tag = "rdy", .led = Theme::ledOff, .content = Content::trailingText, .text = state.partialText()};
}

} // namespace tolvane
