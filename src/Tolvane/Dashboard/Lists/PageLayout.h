#pragma once

#include "Tolvane/Design/Kit.h"

// What the dashboard's pages have in common.

namespace tolvane {

inline constexpr int pageMargin = 24;
inline constexpr int pageSpacing = 16;
inline constexpr QMargins rowPadding = padding(16, 12);

/// A page's layout: `items` in one column that scrolls.
[[nodiscard]] QLayout* scrollingPage(const std::vector<StackItem>& items);

[[nodiscard]] Label* pageTitle(const QString& text);
/// Over one of a page's lists.
[[nodiscard]] Label* pageHeading(const QString& text);
/// A small line about a row or a page, such as its date.
[[nodiscard]] Label* captionLine(const QString& text);
/// A line that tells of a failure, and takes no room until it has a text.
[[nodiscard]] Label* problemLine();

/// The card of a long list, whose rows are made as they scroll into view.
class RowCard : public ListCard {
    Q_OBJECT

public:
    RowCard();

    /// A key must change whenever its row has to be made again.
    void setRows(const QStringList& keys, LazyColumn::MakeRow makeRow) { m_rows->updateRows(keys, std::move(makeRow)); }

private:
    LazyColumn* m_rows;
};

} // namespace tolvane
