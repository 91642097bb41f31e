#pragma once

#include "Tolvane/Design/Geometry/GlassColor.h"
#include "Tolvane/State/TolvaneStatus.h"
#include "TolvaneCore/History/HistoryEntry.h"

class QWidget;

namespace tolvane {

/// The small instrument at the head of the tray menu: the status, and how much was dictated today.
struct MenuStatusDisplay {
    QString code;
    GlassColor codeColor;
    /// Today's mean, such as "0.9s". Empty when none was measured.
    QString latency;
    qsizetype dictations = 0;
    qsizetype words = 0;

    [[nodiscard]] static MenuStatusDisplay of(const TolvaneStatus& status, bool commandMode,
                                              const std::vector<HistoryEntry>& history, const QDateTime& now);

    [[nodiscard]] QWidget* makeView() const;

    /// The same on one line, for the trays whose menus hold only text.
    [[nodiscard]] QString text() const;
};

} // namespace tolvane
