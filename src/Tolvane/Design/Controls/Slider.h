#pragma once

#include <QSlider>

namespace tolvane {

/// Chooses a number between two bounds, in steps. `name` is for assistive technology.
class Slider : public QSlider {
    Q_OBJECT

public:
    Slider(const QString& name, double lowest, double highest, double step);

    [[nodiscard]] double number() const;
    void setNumber(double number);

Q_SIGNALS:
    /// Only for the user's change.
    void changed(double number);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    double m_lowest;
    double m_step;
};

} // namespace tolvane
