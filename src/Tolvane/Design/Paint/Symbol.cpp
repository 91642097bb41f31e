/*
 * Draws line icons from outlines kept as short strings. An outline is parsed into a path in grid
 * units when its symbol is first painted, the path is kept for the life of the program, and each
 * painting strokes it under a transform that gives it size and place. Size and colour therefore
 * never enter the cache. The cache has no lock, so symbols are to be painted from one thread.
 */
#include "Tolvane/Design/Paint/Symbol.h"

#include "Tolvane/Design/Geometry/Shapes.h"

#include <QTextStream>
#include <QtMath>

#include <map>

namespace tolvane {

namespace {

constexpr double gridSide = 24;
// The square of a symbol is a quarter larger than the font size: 16 gives a side of 20.
constexpr double sidePerSize = 1.25;

/// Outlines on a 24 x 24 grid: M moves, L draws a line, C a curve and Z closes; O is a circle (centre, radius) and
/// R a rounded rectangle (corner, size, radius).
const char* outlineOf(Symbol symbol)
{
    // There is no default label, so a compiler can warn when a new symbol has no outline here.
    switch (symbol) {
    // The arc starts at the right, runs by the bottom, left and top, and stops at (19.4, 8.6). The
    // gap that remains holds the arrowhead, whose corner is at (20, 9).
    case Symbol::arrowClockwise:
        return "M 20 13 C 19.6 17 16.2 20 12 20 C 7.6 20 4 16.4 4 12 C 4 7.6 7.6 4 12 4 C 15.2 4 17.8 5.8 19.4 8.6 "
               "M 20 3.6 L 20 9 L 14.6 9";
    case Symbol::arrowDown: return "M 12 4 L 12 20 M 6 14 L 12 20 L 18 14";
    case Symbol::arrowRight: return "M 4 12 L 20 12 M 14 6 L 20 12 L 14 18";
    case Symbol::book:
        return "M 12 6.5 C 10 4.2 5.5 3.8 2.5 5.5 L 2.5 19 C 5.5 17.5 10 17.8 12 20 C 14 17.8 18.5 17.5 21.5 19 "
               "L 21.5 5.5 C 18.5 3.8 14 4.2 12 6.5 L 12 20";
    // The rectangle starts at (3.5, 5) and measures 17 by 15.5, so it ends at (20.5, 20.5). The
    // line at height 10 spans the same 3.5 to 20.5; change one and the other has to follow.
    case Symbol::calendar: return "R 3.5 5 17 15.5 3 M 3.5 10 L 20.5 10 M 8 3 L 8 6.5 M 16 3 L 16 6.5";
    case Symbol::checkmark: return "M 4.5 12.8 L 9.6 18 L 19.5 6.2";
    case Symbol::chevronDown: return "M 5 8.5 L 12 15.5 L 19 8.5";
    case Symbol::chevronLeft: return "M 15 5 L 8 12 L 15 19";
    case Symbol::chevronRight: return "M 9 5 L 16 12 L 9 19";
    case Symbol::chevronUp: return "M 5 15.5 L 12 8.5 L 19 15.5";
    case Symbol::clock: return "O 12 12 9 M 12 7 L 12 12.4 L 15.6 14.4";
    case Symbol::copy:
        return "R 8.5 8.5 12 12 2.5 M 5 15.5 C 4 15.3 3.5 14.5 3.5 13.5 L 3.5 6 C 3.5 4.5 4.5 3.5 6 3.5 L 13.5 3.5 "
               "C 14.5 3.5 15.3 4 15.5 5";
    case Symbol::document: return "R 5 3 14 18 2.5 M 9 8 L 15 8 M 9 12 L 15 12 M 9 16 L 12.5 16";
    // Outlines are stroked, not filled, yet these come out as solid dots: at regular weight half
    // the line is 0.875 wide, more than the radius of 0.8, so no hole is left.
    case Symbol::ellipsis: return "O 5 12 0.8 O 12 12 0.8 O 19 12 0.8";
    case Symbol::folder:
        return "M 3 7 C 3 5.7 3.7 5 5 5 L 9 5 L 11.4 7.6 L 19 7.6 C 20.3 7.6 21 8.3 21 9.6 L 21 17.5 "
               "C 21 18.8 20.3 19.5 19 19.5 L 5 19.5 C 3.7 19.5 3 18.8 3 17.5 Z";
    case Symbol::gearshape:
        return "O 12 12 3 M 19 10.3 L 21.6 10.5 L 21.6 13.5 L 19 13.7 L 18.2 15.7 L 19.8 17.7 L 17.7 19.8 L 15.7 18.2 "
               "L 13.7 19 L 13.5 21.6 L 10.5 21.6 L 10.3 19 L 8.3 18.2 L 6.3 19.8 L 4.2 17.7 L 5.8 15.7 L 5 13.7 L 2.4 "
               "13.5 L 2.4 10.5 L 5 10.3 L 5.8 8.3 L 4.2 6.3 L 6.3 4.2 L 8.3 5.8 L 10.3 5 L 10.5 2.4 L 13.5 2.4 L 13.7 "
               "5 L 15.7 5.8 L 17.7 4.2 L 19.8 6.3 L 18.2 8.3 Z";
    case Symbol::globe: return "O 12 12 9 M 3 12 L 21 12 M 12 3 C 6.7 8 6.7 16 12 21 C 17.3 16 17.3 8 12 3";
    case Symbol::house:
        return "M 2.5 11.4 L 12 3.2 L 21.5 11.4 M 5 9.6 L 5 18.8 C 5 19.9 5.6 20.5 6.7 20.5 L 17.3 20.5 "
               "C 18.4 20.5 19 19.9 19 18.8 L 19 9.6 M 9.8 20.5 L 9.8 14.2 L 14.2 14.2 L 14.2 20.5";
    case Symbol::info: return "O 12 12 9 M 12 11.2 L 12 16.5 O 12 7.8 0.25";
    case Symbol::key: return "O 8 16 4.5 M 11.3 12.7 L 20 4 M 17.5 6.5 L 20.5 9.5 M 14.6 9.4 L 16.8 11.6";
    case Symbol::link:
        return "M 11 7 L 13 5 C 17 1 23 7 19 11 L 17 13 M 13 17 L 11 19 C 7 23 1 17 5 13 L 7 11 M 9 15 L 15 9";
    case Symbol::magnifyingGlass: return "O 10.5 10.5 6.7 M 15.5 15.5 L 20.5 20.5";
    case Symbol::mic:
        return "R 8.7 2.2 6.6 12.4 3.3 M 5.3 11 C 5.3 15.3 8 18 12 18 C 16 18 18.7 15.3 18.7 11 M 12 18 L 12 21.6 "
               "M 8.4 21.6 L 15.6 21.6";
    case Symbol::minus: return "M 5 12 L 19 12";
    case Symbol::pencil: return "M 4 20 L 5 15.4 L 16 4.4 C 18.4 2 22 5.6 19.6 8 L 8.6 19 Z M 14.3 6.1 L 17.9 9.7";
    case Symbol::person: return "O 12 7.6 4 M 4.5 20.5 C 4.5 12.8 19.5 12.8 19.5 20.5";
    case Symbol::person2:
        return "O 9 8 3.5 M 2.2 19.8 C 2.2 12.8 15.8 12.8 15.8 19.8 M 15.6 4.8 C 19.4 5.4 19.4 10.6 15.6 11.2 "
               "M 18 14.8 C 20.4 15.6 21.8 17.3 21.8 19.8";
    case Symbol::plus: return "M 5 12 L 19 12 M 12 5 L 12 19";
    case Symbol::sparkles:
        return "M 10 6 C 10.8 11 12.5 12.7 17.5 13.5 C 12.5 14.3 10.8 16 10 21 C 9.2 16 7.5 14.3 2.5 13.5 "
               "C 7.5 12.7 9.2 11 10 6 Z M 18.5 3 L 18.5 8 M 16 5.5 L 21 5.5";
    // The squares cover 3.5 to 10.5 and 13.5 to 20.5 both ways, which is symmetric about the
    // grid's centre at 12.
    case Symbol::squareGrid2x2: return "R 3.5 3.5 7 7 1.8 R 13.5 3.5 7 7 1.8 R 3.5 13.5 7 7 1.8 R 13.5 13.5 7 7 1.8";
    case Symbol::trash:
        return "M 3.8 6.5 L 20.2 6.5 M 9 6.5 L 9.4 3.4 L 14.6 3.4 L 15 6.5 M 5.8 6.5 L 6.6 19 C 6.7 20.2 7.4 20.8 8.5 "
               "20.8 "
               "L 15.5 20.8 C 16.6 20.8 17.3 20.2 17.4 19 L 18.2 6.5 M 10.1 10.6 L 10.2 16.8 M 13.9 10.6 L 13.8 16.8";
    case Symbol::warning:
        return "M 10.4 4.6 C 11.1 3.3 12.9 3.3 13.6 4.6 L 21 17.6 C 21.7 18.9 20.9 20.2 19.4 20.2 L 4.6 20.2 "
               "C 3.1 20.2 2.3 18.9 3 17.6 Z M 12 9 L 12 13.4 O 12 16.7 0.25";
    case Symbol::waveform: return "M 4 10 L 4 14 M 8 6.5 L 8 17.5 M 12 3 L 12 21 M 16 8 L 16 16 M 20 10.5 L 20 13.5";
    case Symbol::xmark: return "M 6 6 L 18 18 M 18 6 L 6 18";
    }
    return "";
}

// Splits the outline at white space, so letters and numbers must stand apart, and each segment
// needs its own letter. Nothing is checked: a letter not known here is read as a curve, and a
// missing number would shift all that follows.
QPainterPath parsed(const char* outline)
{
    QTextStream stream{QByteArray(outline)};
    const auto number = [&stream] {
        double value = 0;
        stream >> value;
        return value;
    };
    // The braces matter: they guarantee that x is read before y, while the arguments of a call in
    // parentheses may be evaluated in either order.
    const auto point = [&number] { return QPointF{number(), number()}; };

    QPainterPath path;
    for (QString command; !(stream >> command, command.isEmpty());) {
        if (command == u"Z") {
            path.closeSubpath();
            // Z has no numbers, so the loop must go on before a point is read.
            continue;
        }
        const QPointF first = point();
        if (command == u"M") {
            path.moveTo(first);
        } else if (command == u"L") {
            path.lineTo(first);
        } else if (command == u"O") {
            // The outline gives a radius but the square wants its side: a radius of 9 becomes 18.
            path.addEllipse(squareAround(first, 2 * number()));
        } else if (command == u"R") {
            const QRectF rect(first, first + point());
            path.addPath(roundedRect(rect, number()));
        } else {
            // Read in a statement of its own, so that the call below reads just one point and the
            // order stays certain.
            const QPointF second = point();
            path.cubicTo(first, second, point());
        }
    }
    return path;
}

const QPainterPath& pathOf(Symbol symbol)
{
    static std::map<Symbol, QPainterPath> paths;
    // One lookup both finds the entry and makes an empty one for a new symbol, which is then
    // filled. References into a std::map survive later insertions, so the returned path stays
    // valid.
    const auto [entry, isNew] = paths.try_emplace(symbol);
    if (isNew)
        entry->second = parsed(outlineOf(symbol));
    return entry->second;
}

} // namespace

void paintSymbol(QPainter& painter, Symbol symbol, QPointF centre, double size, const QColor& color,
                 QFont::Weight weight)
{
    // Pixels per grid unit: size 16 gives 16 * 1.25 / 24, about 0.83.
    const double scale = size * sidePerSize / gridSide;
    // The width is in grid units and grows with the symbol. Normal weight (400) gives 1.75 and
    // bold (700) gives 2.65.
    const double lineWidth = 1.75 + (weight - QFont::Normal) * 0.003;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.scale(scale, scale);
    // The transform set last acts first on the path: the grid's centre moves to the origin, is
    // scaled there, and then goes to `centre`.
    painter.translate(-gridSide / 2, -gridSide / 2);
    painter.strokePath(pathOf(symbol), QPen(color, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}

int symbolSide(double size)
{
    // Rounded up so that the square is never too small: size 13 gives 16.25, so 17.
    return qCeil(size * sidePerSize);
}

} // namespace tolvane
