#pragma once

#include "Tolvane/Dashboard/Lists/PageLayout.h"
#include "TolvaneCore/History/HistoryEntry.h"

namespace tolvane {

/// Inserts a text into the application that was in front before the dashboard.
using Reinsert = std::function<void(const QString& text)>;

/// A card of dictations, each of which can be copied or inserted again.
class DictationList : public RowCard {
    Q_OBJECT

public:
    /// Without `onReinsert` the rows can only be copied.
    explicit DictationList(Reinsert onReinsert) : m_onReinsert(std::move(onReinsert)) {}

    /// With `developer`, each row also tells how its text was made and how long that took.
    void setEntries(const std::vector<HistoryEntry>& entries, bool developer);

private:
    const Reinsert m_onReinsert;
};

} // namespace tolvane
