#pragma once

#include "Tolvane/Design/Paint/Symbol.h"

#include <QWidget>

namespace tolvane {

/// What a page shows in place of a list that has nothing in it yet.
class EmptyState : public QWidget {
    Q_OBJECT

public:
    EmptyState(Symbol symbol, const QString& title, const QString& detail = {}, QWidget* action = nullptr);
};

} // namespace tolvane
