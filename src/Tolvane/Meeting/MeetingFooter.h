#pragma once

#include <QWidget>

namespace tolvane {

class Label;
class MeetingRecorder;

/// The meeting window's buttons: those that the recorder's phase calls for.
class MeetingFooter : public QWidget {
public:
    explicit MeetingFooter(MeetingRecorder& recorder);

    void refresh();

private:
    MeetingRecorder& m_recorder;
    QWidget* m_stop;
    QWidget* m_saving;
    QWidget* m_copy;
    QWidget* m_reveal;
    Label* m_failure;
    QWidget* m_newMeeting;
    QWidget* m_start;
};

} // namespace tolvane
