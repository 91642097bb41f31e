/*
 * Makes the parts that pages share: a scrolling column, lines of text in set fonts, and a card
 * whose divided rows sit in a lazy column.
 */
#include "Tolvane/Dashboard/Lists/PageLayout.h"

namespace tolvane {

QLayout* scrollingPage(const std::vector<StackItem>& items)
{
    auto* page = new ScrollArea(vstack(items, pageSpacing, padding(pageMargin)));
    page->setAccessibleName(localized("Page"));
    return vstack({page});
}

Label* pageTitle(const QString& text)
{
    return (new Label(text, Fonts::system(28, QFont::Bold)))->setLineLimit(1);
}

Label* pageHeading(const QString& text)
{
    return (new Label(text, Fonts::system(15, QFont::DemiBold)))->setLineLimit(1);
}

Label* captionLine(const QString& text)
{
    return new Label(text, Fonts::monospaced(11), Tone::muted);
}

Label* problemLine()
{
    // Made empty and hidden, so whoever sets a text must also show the line, as setTextOrHide()
    // does.
    auto* line = new Label({}, Fonts::system(12), Tone::error);
    line->hide();
    return line;
}

RowCard::RowCard() : m_rows(new LazyColumn)
{
    m_rows->setDivided();
    setLayout(vstack({m_rows}));
}

} // namespace tolvane
