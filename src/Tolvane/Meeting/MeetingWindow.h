/*
 * Declares a window that holds a reference to the recorder and pointers to the widgets it updates.
 * The constructor creates the widgets, and the refresh methods then copy the recorder's state into
 * them.
 */
#pragma once

#include "Tolvane/Design/GlassWindow.h"
#include "Tolvane/Meeting/MeetingContent.h"
#include "TolvanePlatform/Base/Clock.h"

class QVBoxLayout;

namespace tolvane {

class DotMatrixText;
class Label;
class LED;
class MeetingClock;
class MeetingFooter;
class MeetingMeter;
class MeetingRecorder;
class Picker;

/// The "Meeting notes" window. It only mirrors the recorder, so closing it does nothing to a meeting.
class MeetingWindow : public GlassWindow {
    Q_OBJECT

public:
    explicit MeetingWindow(MeetingRecorder& recorder, Clock& clock = Clock::system());

private:
    [[nodiscard]] QLayout* makeHeader(Clock& clock);
    [[nodiscard]] QWidget* makeDisplay();
    [[nodiscard]] QWidget* makeWarning();

    void refresh();
    void refreshLanguageMenu();
    void refreshLevels();
    void refreshContent();

    // Kept by reference, so the recorder must outlive the window.
    MeetingRecorder& m_recorder;
    // Null only until the constructor has built the widgets; the refresh methods do not check
    // these pointers.
    LED* m_lamp = nullptr;
    Picker* m_languageMenu = nullptr;
    MeetingClock* m_clock = nullptr;
    DotMatrixText* m_statusWord = nullptr;
    QWidget* m_meters = nullptr;
    MeetingMeter* m_themMeter = nullptr;
    MeetingMeter* m_meMeter = nullptr;
    QWidget* m_warning = nullptr;
    Label* m_diskWarning = nullptr;
    QVBoxLayout* m_cards = nullptr;
    MeetingFooter* m_footer = nullptr;
    // What the cards were last built from, or empty before the first refresh.
    std::optional<MeetingContent> m_content;
};

} // namespace tolvane
