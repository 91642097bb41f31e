#pragma once

#include <QComboBox>

#include <vector>

namespace tolvane {

struct PickerOption {
    QString id;
    QString title;

    bool operator==(const PickerOption&) const = default;
};

/// A pop-up menu of options, as wide as the longest. `name` is for assistive technology.
class Picker : public QComboBox {
    Q_OBJECT

public:
    explicit Picker(const QString& name, const std::vector<PickerOption>& options = {}, const QString& selection = {});

    /// Keeps the selection where it is still among them.
    void setOptions(const std::vector<PickerOption>& options);

    [[nodiscard]] QString selection() const;
    /// An id that no option has leaves the picker blank.
    void setSelection(const QString& id);

Q_SIGNALS:
    /// Only for the user's choice.
    void picked(const QString& id);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    std::vector<PickerOption> m_options;
};

} // namespace tolvane
