#pragma once

#include <QWidget>

namespace tolvane {

/// A labelled bar that shows how loud one side of the call is.
class MeetingMeter : public QWidget {
public:
    explicit MeetingMeter(const QString& label);

    /// From 0, which leaves a stub, to 1, which fills the track.
    void setLevel(float level);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    double m_barWidth;
};

} // namespace tolvane
