#pragma once

#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Symbol.h"

namespace tolvane {

/// A symbol on its own, as an ornament beside a text.
class SymbolView : public QWidget {
    Q_OBJECT

public:
    explicit SymbolView(Symbol symbol, double size = Fonts::bodySize, Tone tone = Tone::ink);

    void setSymbol(Symbol symbol);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Symbol m_symbol;
    double m_size;
    Tone m_tone;
};

} // namespace tolvane
