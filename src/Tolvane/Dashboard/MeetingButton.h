#pragma once

#include "Tolvane/Design/Controls/Control.h"

namespace tolvane {

class MeetingRecorder;

/// "Start meeting", or "Show meeting" on red while one is being recorded.
class MeetingButton : public Control {
    Q_OBJECT

public:
    MeetingButton(const MeetingRecorder& recorder, Action action);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void draw(QPainter& painter) override;

private:
    [[nodiscard]] bool isRecording() const;
    void showPhase();

    const MeetingRecorder& m_recorder;
};

} // namespace tolvane
