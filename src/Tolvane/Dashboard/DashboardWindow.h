#pragma once

#include "Tolvane/Dashboard/DashboardView.h"

namespace tolvane {

/// The window around a `DashboardView`.
class DashboardWindow : public GlassWindow {
    Q_OBJECT

public:
    DashboardWindow(DashboardModel& model, const MeetingRecorder& recorder, DashboardActions actions);
};

} // namespace tolvane
