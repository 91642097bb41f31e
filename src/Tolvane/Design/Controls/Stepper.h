#pragma once

#include "Tolvane/Design/Controls/SymbolButton.h"
#include "Tolvane/Design/Displays/Label.h"

namespace tolvane {

/// A whole number between a minus and a plus button, which are named "Decrease `name`" and "Increase `name`".
class Stepper : public QWidget {
    Q_OBJECT

public:
    using Format = std::function<QString(int)>;

    /// `format` gives the text of a value, such as "5 min"; without it the number stands alone.
    Stepper(const QString& name, int lowest, int highest, int step = 1, Format format = {});

    [[nodiscard]] int value() const { return m_value; }
    void setValue(int value);

Q_SIGNALS:
    /// Only for the user's change.
    void changed(int value);

private:
    [[nodiscard]] SymbolButton* stepButton(Symbol symbol, const QString& name, int step);

    int m_lowest;
    int m_highest;
    int m_value = 0;
    Format m_format;
    SymbolButton* m_decrease;
    Label* m_text;
    SymbolButton* m_increase;
};

} // namespace tolvane
