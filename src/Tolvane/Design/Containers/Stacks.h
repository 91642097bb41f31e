#pragma once

#include <QBoxLayout>
#include <QWidget>

#include <variant>
#include <vector>

// Layouts written as they nest: `vstack({title, hstack({field, Stretch{}, button}, 12)}, 16, padding(24))`.

namespace tolvane {

/// Takes up what room is left.
struct Stretch {};

struct Space {
    int length = 0;
};

/// A widget that does not fill its cell.
struct Aligned {
    QWidget* widget = nullptr;
    Qt::Alignment alignment;
};

/// A widget that takes up what room is left.
struct Stretched {
    QWidget* widget = nullptr;
};

/// A null widget is left out.
using StackItem = std::variant<QWidget*, QLayout*, Stretch, Space, Aligned, Stretched>;

[[nodiscard]] constexpr QMargins padding(int horizontal, int vertical)
{
    return {horizontal, vertical, horizontal, vertical};
}

[[nodiscard]] constexpr QMargins padding(int all)
{
    return padding(all, all);
}

/// Top to bottom. What has a width of its own stands on the left.
[[nodiscard]] QVBoxLayout* vstack(const std::vector<StackItem>& items = {}, int spacing = 8,
                                  const QMargins& margins = {});
/// Left to right, centred vertically.
[[nodiscard]] QHBoxLayout* hstack(const std::vector<StackItem>& items = {}, int spacing = 8,
                                  const QMargins& margins = {});

void append(QBoxLayout* stack, const StackItem& item);

/// A transparent widget around `layout`, to show, hide or size it as one.
[[nodiscard]] QWidget* boxed(QLayout* layout);

/// Takes everything out of `layout`. Its widgets are hidden now and deleted later, so one of them may ask for this.
void clearLayout(QLayout* layout);

} // namespace tolvane
