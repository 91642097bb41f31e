#pragma once

#include "Tolvane/Dashboard/Model/DashboardModel.h"

#include <QWidget>

class QVBoxLayout;

namespace tolvane {

/// The card of the imports: one row each, with its progress, and Retry and Remove where it has ended.
/// It takes no room while the queue is empty.
class EpisodeRows : public QWidget {
    Q_OBJECT

public:
    explicit EpisodeRows(DashboardModel& model);

private:
    void showItems();
    [[nodiscard]] QWidget* makeRow(const EpisodeQueue::Item& item);

    DashboardModel& m_model;
    QVBoxLayout* m_rows;
};

/// What a row says of where its import stands.
[[nodiscard]] QString stateText(const EpisodeQueue::State& state);

} // namespace tolvane
