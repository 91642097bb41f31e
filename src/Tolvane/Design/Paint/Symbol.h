#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

namespace tolvane {

enum class Symbol {
    arrowClockwise,
    arrowDown,
    arrowRight,
    book,
    calendar,
    checkmark,
    chevronDown,
    chevronLeft,
    chevronRight,
    chevronUp,
    clock,
    copy,
    document,
    ellipsis,
    folder,
    gearshape,
    globe,
    house,
    info,
    key,
    link,
    magnifyingGlass,
    mic,
    minus,
    pencil,
    person,
    person2,
    plus,
    sparkles,
    squareGrid2x2,
    trash,
    warning,
    waveform,
    xmark,
};

/// Draws `symbol` around `centre`, to go with a text of that font `size` and `weight`.
void paintSymbol(QPainter& painter, Symbol symbol, QPointF centre, double size, const QColor& color,
                 QFont::Weight weight = QFont::Normal);

/// The side of the square that holds a symbol of `size`.
[[nodiscard]] int symbolSide(double size);

} // namespace tolvane
