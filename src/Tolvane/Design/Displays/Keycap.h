#pragma once

#include "Tolvane/Design/Paint/Overflow.h"

namespace tolvane {

/// The picture of a keyboard key: a large sign over a small caption.
class Keycap : public Overflowing<QWidget> {
    Q_OBJECT

public:
    Keycap(const QString& symbol, const QString& caption);

    void setKey(const QString& symbol, const QString& caption);
    /// The usual size, or wider where the key's texts need it.
    [[nodiscard]] QSize fittingSize() const;

protected:
    void draw(QPainter& painter) override;

private:
    QString m_symbol;
    QString m_caption;
};

} // namespace tolvane
