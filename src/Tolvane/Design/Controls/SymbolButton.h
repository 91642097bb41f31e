#pragma once

#include "Tolvane/Design/Controls/Control.h"
#include "Tolvane/Design/Paint/Symbol.h"

namespace tolvane {

/// A round button that shows only a symbol. Its name is its tooltip, and what assistive technology reads.
class SymbolButton : public Control {
    Q_OBJECT

public:
    struct Look {
        int diameter = 24;
        double symbolSize = 12;
        QFont::Weight weight = QFont::Medium;
        /// The opacity of the circle behind the symbol. It grows a little under the pointer.
        double fill = 0;
    };

    SymbolButton(Symbol symbol, const QString& name, Action action = {});
    SymbolButton(Symbol symbol, const QString& name, const Look& look, Action action = {});

    void setSymbol(Symbol symbol, const QString& name);

protected:
    void draw(QPainter& painter) override;

private:
    Symbol m_symbol;
    Look m_look;
};

} // namespace tolvane
