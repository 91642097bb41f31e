#pragma once

#include "Tolvane/Design/Displays/Label.h"

#include <QVBoxLayout>

namespace tolvane {

/// A heading over a card of rows. The `index` before the title shows only in the light look.
class InstrumentSection : public QWidget {
    Q_OBJECT

public:
    /// A long section gets the flat card.
    InstrumentSection(const QString& index, const QString& title, const std::vector<QWidget*>& rows = {},
                      bool isLong = false);

    /// The rows, for adding and removing some later.
    [[nodiscard]] QVBoxLayout* body() const { return m_body; }

protected:
    bool event(QEvent* event) override;

private:
    Label* m_index;
    QVBoxLayout* m_body;
};

} // namespace tolvane
