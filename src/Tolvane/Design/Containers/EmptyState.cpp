/*
 * Stacks a symbol, a title and, where given, a detail and an action in a column centred in the
 * height.
 */
#include "Tolvane/Design/Containers/EmptyState.h"

#include "Tolvane/Design/Containers/Stacks.h"
#include "Tolvane/Design/Displays/Label.h"
#include "Tolvane/Design/Displays/SymbolView.h"

namespace tolvane {

EmptyState::EmptyState(Symbol symbol, const QString& title, const QString& detail, QWidget* action)
{
    auto* column = vstack({Stretch{}, Aligned{new SymbolView(symbol, 26, Tone::muted), Qt::AlignHCenter}, Space{4},
                           (new Label(title, Fonts::system(15, QFont::DemiBold)))->setCentered()},
                          6, padding(24, 32));
    if (!detail.isEmpty())
        append(column, (new Label(detail, Fonts::system(), Tone::muted))->setCentered());
    // The extra space comes only with an action, so that nothing pushes the texts off centre
    // without one.
    if (action) {
        append(column, Space{8});
        append(column, Aligned{action, Qt::AlignHCenter});
    }
    // Added after the optional parts, to balance the stretch at the top.
    append(column, Stretch{});
    setLayout(column);
}

} // namespace tolvane
