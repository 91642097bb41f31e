/*
 * Shows one row per permission and keeps the rows current by polling while they are visible. Each
 * poll seeks two answers: assistive access through a callback, and the rest through a read in the
 * background. Both lead to display, which merges them, updates the rows and emits changed only if
 * the merged value is new. Nothing is displayed until the first read succeeds. A row's button runs
 * the action from its latest description and then polls at once.
 */
#include "Tolvane/Onboarding/PermissionRows.h"

#include "Tolvane/Design/Kit.h"
#include "TolvanePlatform/Base/Background.h"
#include "TolvanePlatform/Desktop/Capabilities.h"
#include "TolvanePlatform/Desktop/SoundSettings.h"

namespace tolvane {
namespace {

// The order must match the values of Permission: the rows are filled by position in this array,
// but makeRow and act index by the enum's value.
constexpr std::array allPermissions{Permission::microphone, Permission::accessibility, Permission::inputMonitoring};
constexpr int lampSize = 8;

} // namespace

PermissionSources PermissionSources::desktop()
{
    return {
        .read = Permissions::read,
        .askAssistiveAccess = Capabilities::askAssistiveAccess,
        .enableAssistiveAccess = Capabilities::enableAssistiveAccess,
        .openSoundSettings = SoundSettings::open,
    };
}

PermissionRows::PermissionRows(Seconds poll, Clock& clock, PermissionSources sources)
    : m_interval(poll), m_sources(std::move(sources)), m_timer(clock)
{
    QVBoxLayout* rows = vstack({}, 0);
    for (size_t index = 0; index < allPermissions.size(); ++index) {
        m_rows[index] = makeRow(allPermissions[index], index + 1 < allPermissions.size());
        rows->addWidget(m_rows[index].row);
    }
    setLayout(rows);
}

PermissionRows::~PermissionRows() = default;

PermissionRows::Row PermissionRows::makeRow(Permission permission, bool showDivider)
{
    Row row;
    row.state = new Label({}, Fonts::monospaced(11), Tone::muted);
    row.lamp = new LED(skinOf(this).ink, false, lampSize, GlassPalette::lampOff);
    const auto index = static_cast<size_t>(permission);
    // The action is looked up at the click, since showRow replaces it as the permissions change.
    // The index is captured rather than the local row, which is gone once it has been returned.
    row.button = new Button({}, ButtonStyle::ink, [this, index] { act(m_rows[index].action); });
    row.button->hide();
    // Only the title is taken here, and it does not depend on the permissions, so default ones
    // will do.
    row.row = new InstrumentRow(describe(permission, {}).title, hstack({row.button, row.state, row.lamp}, 12),
                                {.showDivider = showDivider});
    return row;
}

void PermissionRows::act(PermissionAction action)
{
    switch (action) {
    case PermissionAction::none: return;
    case PermissionAction::openSoundSettings:
        // Remembered so that showRow can add a line to the microphone's hint; a later attempt that
        // succeeds, or the permission being granted, clears it.
        m_openFailed[static_cast<size_t>(Permission::microphone)] = !m_sources.openSoundSettings();
        break;
    case PermissionAction::enableAssistiveAccess: m_sources.enableAssistiveAccess(); break;
    }
    // Shows a failed opening at once instead of after the next read.
    if (m_shown)
        display(*m_shown);
    // The desktop changes in its own time; the next tick shows it.
    poll();
}

void PermissionRows::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The first poll runs now, so the rows need not wait a whole interval for an answer.
    poll();
    m_timer.startRepeating(m_interval, [this] { poll(); });
}

void PermissionRows::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void PermissionRows::poll()
{
    // The answer is kept even when nothing is shown yet, and the first successful read then picks
    // it up in display.
    m_sources.askAssistiveAccess(this, [this](bool isEnabled) {
        m_assistiveAccess = isEnabled;
        if (m_shown)
            display(*m_shown);
    });
    // A sound server that is slow to answer must not pile up readers.
    if (std::exchange(m_reading, true))
        return;
    // Only the read is skipped while another is under way; the question about assistive access
    // above goes out at every poll. The function is copied into the task, so the reading does not
    // touch this widget.
    runInBackground(
        this, [read = m_sources.read](const std::stop_token&) { return read(); },
        [this](Result<Permissions> result) {
            // Cleared before the result is examined, so that a failed read does not block later
            // ones. The rows then keep what they last showed.
            m_reading = false;
            if (!result.error())
                display(result.take());
        });
}

void PermissionRows::display(Permissions permissions)
{
    // A read leaves this field empty, so the stored answer goes in before the comparison.
    // Otherwise, once an answer was known, the result would differ from m_shown and emit changed
    // after each read.
    permissions.assistiveAccess = m_assistiveAccess;
    const bool isNew = permissions != m_shown;
    m_shown = permissions;
    for (size_t index = 0; index < allPermissions.size(); ++index)
        showRow(m_rows[index], describe(allPermissions[index], permissions));
    if (isNew)
        Q_EMIT changed();
}

void PermissionRows::showRow(Row& row, const PermissionRow& description)
{
    // The index comes from the row's address, so the argument must be an element of m_rows and not
    // a copy.
    const auto index = static_cast<size_t>(&row - m_rows.data());
    QString hint = description.hint;
    // Forgetting the failure here means that a microphone lost later starts again with the plain
    // hint.
    if (description.granted)
        m_openFailed[index] = false;
    else if (m_openFailed[index])
        hint += u' ' + localized("No sound settings are installed to open.");
    row.row->setHint(hint);
    row.state->setText(description.granted ? localized("on") : localized("missing"));
    row.lamp->setColor(skinOf(this).ink);
    row.lamp->setLit(description.granted);
    row.action = description.action;
    row.button->setText(description.actionTitle);
    row.button->setVisible(description.action != PermissionAction::none);
}

} // namespace tolvane
