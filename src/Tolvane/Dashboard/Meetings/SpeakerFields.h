#pragma once

#include "Tolvane/Dashboard/Model/DashboardModel.h"

#include <QWidget>

class QGridLayout;

namespace tolvane {

class StoredField;

/// A field for the name of each voice that was told apart. Without any it takes no room.
class SpeakerFields : public QWidget {
    Q_OBJECT

public:
    explicit SpeakerFields(DashboardModel& model);

    void showNote(const SavedNote& note);

private:
    void makeFields(const QUuid& noteID);

    DashboardModel& m_model;
    QGridLayout* m_grid;
    QStringList m_labels;
    std::map<QString, StoredField*> m_fields;
};

} // namespace tolvane
