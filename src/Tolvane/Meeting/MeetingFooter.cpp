/*
 * Holds the buttons and lines at the bottom of the meeting window. They are all made once, in the
 * constructor, and `refresh` then shows or hides them by the recorder's status. A click goes
 * straight to the recorder and changes nothing here, so `refresh` must run after each change of
 * the status.
 */
#include "Tolvane/Meeting/MeetingFooter.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Meeting/MeetingRecorder.h"
#include "TolvanePlatform/Base/Localized.h"
#include "TolvanePlatform/Desktop/FileViewer.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tolvane {
namespace {

constexpr int spacing = 12;
constexpr auto thisScreen = DiagnosticsScreen::meeting;

} // namespace

MeetingFooter::MeetingFooter(MeetingRecorder& recorder)
    : m_recorder(recorder), m_stop(new Button(localized("Stop and write the notes"), ButtonStyle::rec,
                                              [this] { m_recorder.stop(thisScreen); })),
      m_saving(boxed(
          hstack({new Spinner, new Label(localized("Saving the meeting…"), Fonts::system(), Tone::muted)}, spacing))),
      m_copy(new Button(localized("Copy notes"), ButtonStyle::prime,
                        [this] { QGuiApplication::clipboard()->setText(m_recorder.status().markdown()); })),
      m_reveal(new Button(localized("Show in folder"), ButtonStyle::ink,
                          [this] {
                              // Looked up at the click, because the file may have changed since
                              // the button was made.
                              if (const auto& file = m_recorder.status().fileURL)
                                  FileViewer::showInFolder(*file);
                          })),
      m_failure((new Label({}, Fonts::system(12), Tone::error))->setLineLimit(3)),
      m_newMeeting(
          new Button(localized("New meeting"), ButtonStyle::ink, [this] { m_recorder.startAfresh(thisScreen); })),
      m_start(
          new Button(localized("Start meeting notes"), ButtonStyle::prime, [this] { m_recorder.start(thisScreen); }))
{
    // Setting the layout makes this widget the parent of what is in it, so the raw pointers need
    // no deleting.
    setLayout(hstack({m_stop, m_saving, m_copy, m_reveal, m_failure, Stretch{}, m_newMeeting, m_start}, spacing));
}

void MeetingFooter::refresh()
{
    using enum MeetingPhase;
    const MeetingStatus& status = m_recorder.status();
    const MeetingPhase phase = status.phase;
    // Qt would pass the focus of a button that hides to the next one, and a second Space would start another meeting.
    const auto showIf = [this](QWidget* item, bool shown) {
        if (!shown && item->hasFocus())
            window()->setFocus();
        item->setVisible(shown);
    };
    showIf(m_stop, phase == recording);
    showIf(m_saving, phase == finishing);
    // Not while cleaning, when the text to copy is not final yet. The file, by contrast, can be
    // shown as soon as there is one.
    showIf(m_copy, phase == done && !status.isCleaning());
    showIf(m_reveal, phase == done && status.fileURL);
    // Offered during the saving too: that goes on in the background, and its outcome no longer
    // touches the status of a newer meeting.
    showIf(m_newMeeting, phase == finishing || phase == done);
    showIf(m_start, phase == idle || phase == failed);
    // A failed save has the phase `done`, so its message belongs to the cards and not here.
    m_failure->setTextOrHide(phase == failed ? status.failure.value_or(QString()) : QString());
}

} // namespace tolvane
