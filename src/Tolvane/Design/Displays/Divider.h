#pragma once

#include <QWidget>

namespace tolvane {

/// A hairline between rows, or between columns.
class Divider : public QWidget {
    Q_OBJECT

public:
    explicit Divider(Qt::Orientation orientation = Qt::Horizontal);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tolvane
