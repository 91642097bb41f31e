#include "Tolvane/Design/Controls/Picker.h"

#include "Tolvane/Design/Paint/Fonts.h"

#include <QListView>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

namespace tolvane {

namespace {

/// The rows of the drop-down list keep the distance from its edge that a menu's rows keep from theirs.
class PopupList : public QListView {
public:
    PopupList()
    {
        constexpr int margin = 4;
        setViewportMargins(margin, margin, margin, margin);
    }
};

} // namespace

Picker::Picker(const QString& name, const std::vector<PickerOption>& options, const QString& selection)
{
    setAccessibleName(name);
    setFont(Fonts::system());
    setFocusPolicy(Qt::TabFocus);
    setSizeAdjustPolicy(AdjustToContents);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setMaxVisibleItems(14);
    setView(new PopupList);
    setItemDelegate(new QStyledItemDelegate(this));
    setOptions(options);
    setSelection(selection);
    connect(this, &QComboBox::activated, this, [this] { Q_EMIT picked(this->selection()); });
}

void Picker::setOptions(const std::vector<PickerOption>& options)
{
    if (options == m_options)
        return;
    const QString previous = selection();
    m_options = options;
    clear();
    for (const PickerOption& option : options)
        addItem(option.title, option.id);
    setSelection(previous);
}

QString Picker::selection() const
{
    return currentData().toString();
}

void Picker::setSelection(const QString& id)
{
    const auto found = std::ranges::find(m_options, id, &PickerOption::id);
    setCurrentIndex(found == m_options.end() ? -1 : static_cast<int>(found - m_options.begin()));
}

void Picker::wheelEvent(QWheelEvent* event)
{
    // Scrolling a page must not change the settings that pass under the pointer.
    event->ignore();
}

} // namespace tolvane
