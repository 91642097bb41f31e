#pragma once

#include "Tolvane/Design/Containers/Stacks.h"
#include "Tolvane/Design/Displays/Label.h"

namespace tolvane {

/// One setting: a title, perhaps a hint, and its control.
class InstrumentRow : public QWidget {
    Q_OBJECT

public:
    struct Options {
        QString hint;
        bool showDivider = false;
        /// Puts the control under the text in place of beside it.
        bool stacked = false;
    };

    InstrumentRow(const QString& title, const StackItem& trailing);
    InstrumentRow(const QString& title, const StackItem& trailing, const Options& options);

    void setTitle(const QString& title);
    /// An empty hint takes no room.
    void setHint(const QString& hint);
    void setShowDivider(bool show);
    void setStacked(bool stacked);

private:
    Label* m_title;
    Label* m_hint;
    QWidget* m_trailing;
    QWidget* m_divider;
    QBoxLayout* m_row;
};

} // namespace tolvane
