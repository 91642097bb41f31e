/*
 * Puts one window on screen for preview mode and writes its native id to standard output. The
 * sample data is seeded first, then the flags pick a single window, and the id is read from the
 * widget that this choice returned. The flags are tested in a fixed order: the pill, then the
 * meeting window, then onboarding, with the dashboard when none of them is given.
 */
#include "Tolvane/Shell/PreviewLaunch.h"

#include "Tolvane/Design/GlassWindow.h"
#include "Tolvane/Dictation/OverlayController.h"
#include "Tolvane/Meeting/MeetingRecorder.h"
#include "Tolvane/Shell/PreviewSamples.h"
#include "Tolvane/Shell/Windows.h"
#include "Tolvane/State/AppState.h"
#include "Tolvane/State/PreviewData.h"

#include <iostream>

namespace tolvane {
namespace {

QWidget* showPill(const QString& face, AppState& state, OverlayController& overlay)
{
    // The face is written to the state before the overlay is shown, so that it opens on these
    // values.
    PreviewData::pill(face, state);
    overlay.show();
    return overlay.panel();
}

QWidget* showMeeting(const QString& name, Windows& windows)
{
    windows.meetings().showPreview(name);
    GlassWindow& window = windows.showMeetingWindow();
    if (PreviewData::has("--min-size"))
        window.resize(560, 520);
    return &window;
}

QWidget* showDashboard(AppState& state, Windows& windows)
{
    GlassWindow& window = windows.showDashboard(PreviewData::section());
    if (PreviewData::has("--developer"))
        state.editSettings([](TolvaneSettings& settings) { settings.developerMode = true; });
    if (const auto section = PreviewData::value("--scroll"))
        state.setSettingsSection(fromRawValue<SettingsSection>(*section));
    DashboardModel& model = windows.dashboard();
    // Showing the dashboard starts a reload, so the choice of a note waits for the notes; with
    // none loaded, the selection is cleared.
    if (PreviewData::has("--meeting"))
        model.whenLoaded([&model] {
            model.setSelected(model.notes().empty() ? std::nullopt : std::optional(model.notes().front()->id));
        });
    // Has to come after `showDashboard`, which empties the query.
    if (PreviewData::has("--search"))
        model.setQuery("studio");
    if (PreviewData::has("--import"))
        model.setImporting(true);
    if (PreviewData::has("--min-size"))
        window.resize(DashboardView::smallestSize);
    return &window;
}

QWidget* showRequested(AppState& state, OverlayController& overlay, Windows& windows)
{
    if (const auto face = PreviewData::value("--pill"))
        return showPill(*face, state, overlay);
    if (const auto name = PreviewData::value("--meeting-window"))
        return showMeeting(*name, windows);
    if (PreviewData::value("--onboarding")) {
        // Chosen here, so that the first run's own choice does not override it once the keyring has answered.
        state.editSettings(
            [](TolvaneSettings& settings) { settings.chooseAccountMode(PreviewData::has("--own-keys")); });
        return &windows.showOnboarding();
    }
    return showDashboard(state, windows);
}

} // namespace

void launchPreview(AppState& state, OverlayController& overlay, Windows& windows)
{
    PreviewData::seed(state);
    // The id goes out with a flush, so a program reading through a pipe gets it at once.
    if (const QWidget* window = showRequested(state, overlay, windows))
        std::cout << "window " << window->winId() << std::endl;
}

} // namespace tolvane
