#pragma once

#include "Tolvane/Design/Controls/Picker.h"

#include <QButtonGroup>

namespace tolvane {

/// A few options side by side, one of them selected. The arrow keys move the selection.
class SegmentedPicker : public QWidget {
    Q_OBJECT

public:
    SegmentedPicker(const QString& name, const std::vector<PickerOption>& options, const QString& selection);

    [[nodiscard]] QString selection() const;
    void setSelection(const QString& id);

Q_SIGNALS:
    /// Only for the user's choice.
    void picked(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_ids;
    QButtonGroup m_segments;
};

} // namespace tolvane
