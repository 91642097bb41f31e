/*
 * Lays out the meeting window once and then keeps it in step with the recorder. The recorder's
 * `changed` signal leads to a full refresh, while `levelsChanged` touches just the two meters.
 * What the user does goes the other way: a picked language and the warning's button call the
 * recorder, and the window keeps no meeting state of its own beyond the content its cards were
 * built from.
 */
#include "Tolvane/Meeting/MeetingWindow.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Meeting/MeetingBackground.h"
#include "Tolvane/Meeting/MeetingCards.h"
#include "Tolvane/Meeting/MeetingClock.h"
#include "Tolvane/Meeting/MeetingFooter.h"
#include "Tolvane/Meeting/MeetingMeter.h"
#include "Tolvane/Meeting/MeetingRecorder.h"
#include "TolvaneCore/Settings/SpokenLanguages.h"
#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

constexpr int spacing = 14;
constexpr double cornerRadius = 20;

} // namespace

MeetingWindow::MeetingWindow(MeetingRecorder& recorder, Clock& clock)
    : GlassWindow(localized("Meeting notes")), m_recorder(recorder)
{
    // The make functions also fill in member pointers, such as the lamp and the meters. `refresh`
    // uses these unchecked, so all of them must have run before it is first called.
    QLayout* header = makeHeader(clock);
    QWidget* display = makeDisplay();
    m_warning = makeWarning();
    m_diskWarning = new Label({}, Fonts::system(12), Tone::error);
    m_cards = vstack({}, spacing);
    m_footer = new MeetingFooter(recorder);

    auto* page = new MeetingBackground;
    page->setLayout(vstack({header, display, m_warning, m_diskWarning, Stretched{boxed(m_cards)}, m_footer}, spacing,
                           {24, 46, 24, 22}));
    setContent(page);
    setCornerRadii({cornerRadius, cornerRadius, cornerRadius, cornerRadius});
    setMinimumSize(560, 520);
    resize(640, 640);

    connect(&recorder, &MeetingRecorder::changed, this, &MeetingWindow::refresh);
    connect(&recorder, &MeetingRecorder::levelsChanged, this, &MeetingWindow::refreshLevels);
    // The signals tell only of later changes, so the present state has to be fetched by hand once.
    refresh();
    refreshLevels();
}

QLayout* MeetingWindow::makeHeader(Clock& clock)
{
    m_lamp = new LED(Theme::rec, false, 9, GlassPalette::lampOff);
    m_languageMenu = new Picker(localized("Language"));
    m_languageMenu->setToolTip(localized("Language used for the final transcript"));
    // The pick goes straight to the recorder; the menu's selection is set again from there at the
    // next refresh.
    connect(m_languageMenu, &Picker::picked, &m_recorder, &MeetingRecorder::setLanguage);
    m_clock = new MeetingClock(clock);

    auto* title = (new Label(localized("Meeting notes"), Fonts::system(18, QFont::DemiBold)))->setLineLimit(1);
    // The header keeps its height when the menu leaves it.
    title->setMinimumHeight(m_languageMenu->sizeHint().height());
    return hstack({m_lamp, title, Stretch{}, m_languageMenu, m_clock});
}

QWidget* MeetingWindow::makeDisplay()
{
    m_statusWord = new DotMatrixText({}, Qt::white, {.dot = 2.6, .gap = 0.9, .showUnlit = true, .alignTrailing = true});
    m_themMeter = new MeetingMeter(localized("them"));
    m_meMeter = new MeetingMeter(localized("me"));
    // Both meters sit in one box, so that `refresh` can show or hide them together.
    m_meters = boxed(
        vstack({Stretch{}, Aligned{m_themMeter, Qt::AlignRight}, Aligned{m_meMeter, Qt::AlignRight}, Stretch{}}, 6));

    auto* display = new GlassDisplay(14, hstack({Stretched{m_statusWord}, m_meters}, spacing));
    display->setFixedHeight(56);
    return new GlassSurface(cornerRadius, vstack({display}, 0, padding(7)));
}

QWidget* MeetingWindow::makeWarning()
{
    const QString text = localized("Nothing from the computer's sound yet. If others are talking, "
                                   "check that the call plays through the default output.");
    auto* open =
        new Button(localized("Open Settings"), ButtonStyle::ink, [this] { m_recorder.openSystemAudioSettings(); });
    return boxed(hstack({Stretched{new Label(text, Fonts::system(12), Tone::error)}, open}, 10));
}

void MeetingWindow::refresh()
{
    const MeetingStatus& status = m_recorder.status();
    const bool recording = status.phase == MeetingPhase::recording;
    m_lamp->setLit(recording);
    // The status may still hold a start time after recording ends, so the clock is given it only
    // while recording.
    m_clock->setStartedAt(recording ? status.startedAt : std::nullopt);
    m_statusWord->setText(displayText(status));
    m_statusWord->setColor(recording ? GlassPalette::pillRecText.color() : QColor(Qt::white));
    m_meters->setVisible(recording);
    // The flag alone is not enough: outside a recording there is no sound to wait for.
    m_warning->setVisible(recording && status.noSystemAudio);
    m_diskWarning->setTextOrHide(diskWarning(status).value_or(QString()));
    m_footer->refresh();
    refreshLanguageMenu();
    refreshContent();
}

void MeetingWindow::refreshLanguageMenu()
{
    std::vector<PickerOption> options;
    for (const QString& code : m_recorder.languageOptions())
        options.push_back({code, SpokenLanguages::name(code)});
    // The options go in before the selection, so that the language is chosen from the current
    // list.
    m_languageMenu->setOptions(options);
    m_languageMenu->setSelection(m_recorder.language());
    // The menu stays through the recording, because the language is meant for the final transcript
    // and can be changed until the meeting stops.
    m_languageMenu->setHidden(m_recorder.phase() == MeetingPhase::finishing ||
                              m_recorder.phase() == MeetingPhase::done);
}

// The meters are set even while their box is hidden, so they are up to date when it appears.
void MeetingWindow::refreshLevels()
{
    m_themMeter->setLevel(m_recorder.themLevel());
    m_meMeter->setLevel(m_recorder.meLevel());
}

void MeetingWindow::refreshContent()
{
    auto content = MeetingContent::of(m_recorder.status());
    // Many changes, such as the disk warning's, may leave the cards as they were; rebuilding them
    // would replace their widgets for nothing. `m_content` starts empty and an empty optional
    // equals no content, so the first call always builds.
    if (content == m_content)
        return;
    clearLayout(m_cards);
    appendMeetingCards(m_cards, content);
    // Moved only now, since the cards above are still built from `content`.
    m_content = std::move(content);
}

} // namespace tolvane
