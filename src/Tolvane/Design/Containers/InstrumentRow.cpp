/*
 * Lays out a title and hint with a trailing item beside or below them, and a divider underneath.
 * The constructor applies its options through the public setters, so later changes take the same
 * path.
 */
#include "Tolvane/Design/Containers/InstrumentRow.h"

#include "Tolvane/Design/Displays/Divider.h"

namespace tolvane {

InstrumentRow::InstrumentRow(const QString& title, const StackItem& trailing)
    : InstrumentRow(title, trailing, Options{})
{}

InstrumentRow::InstrumentRow(const QString& title, const StackItem& trailing, const Options& options)
    : m_title(new Label(title, Fonts::system(14))), m_hint(new Label({}, Fonts::system(12), Tone::muted)),
      m_trailing(boxed(vstack({trailing}))), m_divider(new Divider),
      m_row(hstack({boxed(vstack({Stretch{}, m_title, m_hint, Stretch{}}, 4)), m_trailing}, 0, padding(16, 12)))
{
    // Comes before the setters: it gives the divider a parent, without which showing it would open
    // a window.
    setLayout(vstack({m_row, m_divider}, 0));
    setHint(options.hint);
    setShowDivider(options.showDivider);
    setStacked(options.stacked);
}

void InstrumentRow::setTitle(const QString& title)
{
    m_title->setText(title);
}

void InstrumentRow::setHint(const QString& hint)
{
    m_hint->setTextOrHide(hint);
}

void InstrumentRow::setShowDivider(bool show)
{
    m_divider->setVisible(show);
}

void InstrumentRow::setStacked(bool stacked)
{
    constexpr int besideSpacing = 16 + 12 + 16;
    m_row->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_row->setSpacing(stacked ? 10 : besideSpacing);
    // Beside each other, the texts take the spare width and push the trailing item to the far
    // side; stacked, they keep their own height.
    m_row->setStretch(0, stacked ? 0 : 1);
}

} // namespace tolvane
