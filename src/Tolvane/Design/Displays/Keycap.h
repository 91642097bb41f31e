#pragma once

#include "Tolvane/Design/Paint/Overflow.h"

namespace tolvane {

/// The picture of a keyboard key: a large sign over a small caption.
class Keycap : public Overflowing<QWidget> {
    Q_OBJECT

public:
    Keycap(const QString& symbol, const QString& caption);

    void setKey(const QString& symbol, const QString& caption);

protected:
    void draw(QPainter& painter) override;

private:
    QString m_symbol;
    QString m_caption;
};

} // namespace tolvane
