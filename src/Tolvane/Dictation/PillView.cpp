#include "Tolvane/Dictation/PillView.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Dictation/PillShell.h"
#include "Tolvane/State/AppState.h"

namespace tolvane {
namespace {

constexpr QSize viewSize(460, 120);
constexpr int shellWidth = 430;
constexpr int shellBottomMargin = 14;
constexpr int mainRowHeight = 58;
constexpr QMargins captionMargins(18, 0, 18, 11);

DotTextFormat formatOf(PillFace::Content content)
{
    if (content == PillFace::Content::textWithWave)
        return {.dot = 1.55, .gap = 0.6, .lines = 2, .showUnlit = true, .alignTrailing = true};
    return {.dot = 2.6, .gap = 0.9, .showUnlit = true, .alignTrailing = content == PillFace::Content::trailingText};
}

} // namespace

PillView::PillView(const AppState& state)
    : m_state(state), m_shell(new PillShell(this)), m_lamp(new LED(Theme::rec, false, 8, GlassPalette::lampOff)),
      m_tag(new Label({}, Fonts::monospaced(9, QFont::DemiBold), whiteAt(GlassPalette::pillTagAlpha))),
      m_text(new DotMatrixText({}, Qt::white, {})), m_wave(new GlassWave(state.clock)),
      m_caption(new Label({}, Fonts::monospaced(11, QFont::Medium), whiteAt(GlassPalette::pillCaptionAlpha))),
      m_shellHeight(
          this, mainRowHeight, [this] { placeShell(); }, state.clock),
      m_nextBeat(state.clock)
{
    setFixedSize(viewSize);
    makeMainRow()->setParent(m_shell);
    m_caption->setLineLimit(2)->setParent(m_shell);

    connect(&state, &AppState::statusChanged, this, &PillView::refresh);
    connect(&state, &AppState::displayChanged, this, &PillView::refresh);
    connect(&state, &AppState::levelsChanged, this, &PillView::showLevels);
}

void PillView::showEvent(QShowEvent*)
{
    refreshOnEachBeat();
    showLevels();
    m_shellHeight.jumpTo(m_shellHeight.target());
}

void PillView::hideEvent(QHideEvent*)
{
    m_nextBeat.stop();
}

QWidget* PillView::makeMainRow()
{
    QWidget* lampColumn =
        boxed(vstack({Stretch{}, Aligned{m_lamp, Qt::AlignHCenter}, Aligned{m_tag, Qt::AlignHCenter}, Stretch{}}, 4));
    lampColumn->setFixedWidth(36);

    auto* display = new GlassDisplay(20, hstack({m_text, m_wave}, 8));
    display->setFixedHeight(40);

    QWidget* row = boxed(hstack({lampColumn, Stretched{display}}, 10, {11, 0, 9, 0}));
    row->setFixedSize(shellWidth, mainRowHeight);
    return row;
}

void PillView::refreshOnEachBeat()
{
    refresh();
    // A timer of its own pace would drift across the beats, and the lamp would skip a blink.
    const std::chrono::milliseconds now(m_state.clock.now().toMSecsSinceEpoch());
    m_nextBeat.start(PillFace::beat - now % PillFace::beat, [this] { refreshOnEachBeat(); });
}

void PillView::refresh()
{
    if (!isVisible())
        return;
    const PillFace face = PillFace::of(m_state, m_state.clock.now());
    m_shell->setRim(face.rim);
    m_lamp->setColor(face.led);
    m_lamp->setLit(face.ledLit);
    m_tag->setText(face.tag);
    showContent(face);
    showCaption(face.caption);
}

void PillView::showContent(const PillFace& face)
{
    const bool isWaveAlone = face.content == PillFace::Content::wave;
    m_text->setText(face.text);
    m_text->setColor(face.ink);
    m_text->setFormat(formatOf(face.content));
    m_text->setVisible(!isWaveAlone);

    m_wave->setMinimumSize(40, isWaveAlone ? 30 : 28);
    m_wave->setMaximumSize(isWaveAlone ? QWIDGETSIZE_MAX : m_wave->minimumWidth(), m_wave->minimumHeight());
    m_wave->setVisible(isWaveAlone || face.content == PillFace::Content::textWithWave);
}

void PillView::showCaption(const std::optional<QString>& caption)
{
    constexpr int width = shellWidth - captionMargins.left() - captionMargins.right();

    m_caption->setTextOrHide(caption.value_or(QString()));
    m_caption->setGeometry(captionMargins.left(), mainRowHeight, width, m_caption->heightForWidth(width));
    const int room = caption ? m_caption->height() + captionMargins.bottom() : 0;
    m_shellHeight.animateTo(mainRowHeight + room, Curve::easeOut(0.15s));
}

void PillView::showLevels()
{
    if (isVisible())
        m_wave->setLevels(m_state.levels());
}

void PillView::placeShell()
{
    const int shellHeight = qRound(m_shellHeight.value());
    m_shell->setGeometry((width() - shellWidth) / 2, height() - shellBottomMargin - shellHeight, shellWidth,
                         shellHeight);

    // Without a compositor, whatever is transparent would be black.
    if (DisplayOptions::current().reduceTransparency)
        setMask(regionOf(roundedRect(m_shell->geometry(), PillShell::cornerRadius)));
    else if (!mask().isEmpty())
        clearMask();
}

} // namespace tolvane
