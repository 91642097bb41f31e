/*
 * Fills a glass window with a new dashboard view, handing on the model and the recorder and moving
 * the actions in.
 */
#include "Tolvane/Dashboard/DashboardWindow.h"

namespace tolvane {

DashboardWindow::DashboardWindow(DashboardModel& model, const MeetingRecorder& recorder, DashboardActions actions)
    : GlassWindow("Tolvane")
{
    setContent(new DashboardView(model, recorder, std::move(actions)));
    setCornerRadii({.topLeft = 30, .topRight = 26, .bottomRight = 26, .bottomLeft = 30});
    resize(1180, 720);
}

} // namespace tolvane
