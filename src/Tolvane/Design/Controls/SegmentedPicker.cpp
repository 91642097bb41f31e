/*
 * Shows a row of checkable segments in a shared well and reports which one is chosen. A button
 * group keeps the segments exclusive, and a segment's id in the group is its index in `m_ids`,
 * which leads back to the option's id. The user's choice travels from the group's `idToggled` to
 * `picked`; `setSelection` goes the other way with the group silenced. The options are fixed at
 * construction.
 */
#include "Tolvane/Design/Controls/SegmentedPicker.h"

#include "Tolvane/Design/Controls/Control.h"
#include "Tolvane/Design/Displays/AccessibleRole.h"
#include "Tolvane/Design/Geometry/GlassPalette.h"
#include "Tolvane/Design/Paint/Fonts.h"
#include "Tolvane/Design/Paint/Skin.h"
#include "Tolvane/Design/Paint/Surfaces.h"
#include "Tolvane/Design/Paint/TextLines.h"

#include <QHBoxLayout>

namespace tolvane {

namespace {

constexpr int padding = 2;

// One option. It paints a raised face only while checked, and otherwise lets the picker's well
// show through.
class Segment : public Control {
public:
    explicit Segment(const QString& title) : Control(title)
    {
        setAccessibleRole(this, QAccessible::RadioButton);
        setFont(Fonts::system(Fonts::bodySize, QFont::Medium));
        setCheckable(true);
    }

    // The title gets 14 on either side.
    [[nodiscard]] QSize sizeHint() const override { return {textWidth(text(), font()) + 28, 24}; }

protected:
    void draw(QPainter& painter) override
    {
        constexpr double radius = controlRadius - 1;
        const Skin skin = skinOf(this);
        painter.setOpacity(GlassPalette::keyOpacity(isEnabled(), isDown()));
        if (isChecked()) {
            paintFill(painter, rect(), radius, skin.isGlass ? whiteAt(0.18) : skin.card);
            paintBorder(painter, rect(), radius, skin.hairline);
        }
        paintText(painter, rect(), Qt::AlignHCenter, text(), font(),
                  isChecked() || isHovered() ? skin.ink : skin.muted);
        drawFocus(painter, rect(), radius);
    }
};

} // namespace

SegmentedPicker::SegmentedPicker(const QString& name, const std::vector<PickerOption>& options,
                                 const QString& selection)
{
    setAccessibleRole(this, QAccessible::Grouping);
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(0);
    for (const PickerOption& option : options) {
        auto* segment = new Segment(option.title);
        row->addWidget(segment);
        // The size before the append is the index that the option's id is about to take, so the
        // two lines must keep this order.
        m_segments.addButton(segment, static_cast<int>(m_ids.size()));
        m_ids.append(option.id);
    }
    // Comes before the connection below, so the initial choice is not reported as a pick.
    setSelection(selection);
    // The arrow keys check a segment without clicking it.
    connect(&m_segments, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        // A change toggles two segments, the old one off and the new one on; reporting only the
        // latter sends `picked` once.
        if (checked)
            Q_EMIT picked(m_ids.value(index));
    });
}

QString SegmentedPicker::selection() const
{
    // With nothing checked the group's id is -1, which is out of range, and `value` then gives an
    // empty string.
    return m_ids.value(m_segments.checkedId());
}

void SegmentedPicker::setSelection(const QString& id)
{
    // Blocks the group alone: `picked` stays quiet, while the segments still send their own
    // signals and repaint.
    const QSignalBlocker silence(m_segments);
    // An unknown id has index -1, for which the group has no button, so the selection stays as it
    // was. Of equal ids the first is taken.
    if (QAbstractButton* segment = m_segments.button(static_cast<int>(m_ids.indexOf(id))))
        segment->setChecked(true);
}

void SegmentedPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFill(painter, rect(), controlRadius + 1, skinOf(this).well);
}

} // namespace tolvane
