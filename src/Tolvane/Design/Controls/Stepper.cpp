/*
 * Joins two symbol buttons and a label into a bounded integer control. Both buttons and outside
 * callers go through `setValue`, which clamps the number and refreshes all that depends on it;
 * only the buttons then send `changed`.
 */
#include "Tolvane/Design/Controls/Stepper.h"

#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "TolvanePlatform/Base/Localized.h"

#include <QHBoxLayout>

#include <algorithm>

namespace tolvane {

Stepper::Stepper(const QString& name, int lowest, int highest, int step, Format format)
    : m_lowest(lowest), m_highest(highest), m_format(std::move(format)),
      m_decrease(stepButton(Symbol::minus, localized("Decrease %1").arg(name), -step)),
      m_text((new Label)->setLineLimit(1)->setCentered()),
      m_increase(stepButton(Symbol::plus, localized("Increase %1").arg(name), step))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_text->setMinimumWidth(40);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(8);
    row->addWidget(m_decrease);
    row->addWidget(m_text);
    row->addWidget(m_increase);
    // Fills in the text and the accessible value, and disables the minus button, before the first
    // showing.
    setValue(lowest);
    setAccessibleName(name);
}

void Stepper::setValue(int value)
{
    // A step may overshoot: 8 plus 5 with a highest of 10 ends at 10. The clamp needs `m_lowest`
    // to be no greater than `m_highest`.
    m_value = std::clamp(value, m_lowest, m_highest);
    m_text->setText(m_format ? m_format(m_value) : QString::number(m_value));
    m_decrease->setEnabled(m_value > m_lowest);
    m_increase->setEnabled(m_value < m_highest);
    // Assistive technology reads the formatted text, not the bare number.
    setAccessibleValue(this, QAccessible::Grouping, m_text->text());
}

SymbolButton* Stepper::stepButton(Symbol symbol, const QString& name, int step)
{
    auto* button =
        new SymbolButton(symbol, name, {.symbolSize = 10, .weight = QFont::Bold, .fill = 0.12}, [this, step] {
            // The value is sent after clamping, so listeners get what is shown.
            setValue(m_value + step);
            Q_EMIT changed(m_value);
        });
    button->setAutoRepeat(true);
    return button;
}

} // namespace tolvane
