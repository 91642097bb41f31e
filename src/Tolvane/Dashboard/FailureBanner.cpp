/*
 * Builds a card with a warning symbol, a message and a dismiss button, hidden until a message that
 * isn't empty arrives.
 */
#include "Tolvane/Dashboard/FailureBanner.h"

#include "Tolvane/Dashboard/Lists/PageLayout.h"

namespace tolvane {

FailureBanner::FailureBanner() : m_message(new Label({}, Fonts::system(), Tone::error))
{
    auto* dismiss = new SymbolButton(Symbol::xmark, localized("Dismiss"), [this] { hide(); });
    auto* card = new ListCard(
        hstack({new SymbolView(Symbol::warning, 13, Tone::error), Stretched{m_message}, dismiss}, 10, padding(16, 8)));
    setLayout(vstack({card}, 0, {pageMargin, 12, pageMargin, 0}));
    setAccessibleRole(m_message, QAccessible::AlertMessage);
    hide();
}

void FailureBanner::showMessage(const QString& message)
{
    m_message->setText(message);
    m_message->setAccessibleName(message);
    setHidden(message.isEmpty());
    if (message.isEmpty())
        return;
    // Sent only after the text is set and the banner is shown, so that an assistive tool reacting
    // to the alert finds the new message.
    QAccessibleEvent alert(m_message, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace tolvane
