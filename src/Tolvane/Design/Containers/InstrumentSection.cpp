#include "Tolvane/Design/Containers/InstrumentSection.h"

#include "Tolvane/Design/Containers/Panels.h"
#include "Tolvane/Design/Containers/Stacks.h"
#include "Tolvane/Design/Displays/AccessibleRole.h"

namespace tolvane {

InstrumentSection::InstrumentSection(const QString& index, const QString& title, const std::vector<QWidget*>& rows,
                                     bool isLong)
    : m_index(new Label(index, Fonts::monospaced(11), Tone::muted)), m_body(vstack({rows.begin(), rows.end()}, 0))
{
    setAccessibleRole(this, QAccessible::Grouping);
    setAccessibleName(title);
    auto* heading = hstack({m_index, new Label(title, Fonts::monospaced(11), Tone::muted), Stretch{}});
    QWidget* card = isLong ? static_cast<QWidget*>(new ListCard(m_body)) : new InstrumentCard(m_body);
    setLayout(vstack({heading, card}));
}

bool InstrumentSection::event(QEvent* event)
{
    if (mayChangeSkin(event))
        m_index->setHidden(skinOf(this).isGlass);
    return QWidget::event(event);
}

} // namespace tolvane
