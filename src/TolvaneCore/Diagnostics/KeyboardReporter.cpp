/*
 * Holds the stored switch for reports and writes the keyboard's events to the queue. An open
 * request is written before its outcome is known: openRequested returns the file's path, and
 * openFailed takes that path to replace the request with a failure. Otherwise the file waits for
 * the queue's drain.
 */
#include "TolvaneCore/Diagnostics/KeyboardReporter.h"

#include <QSettings>

namespace tolvane {

bool DiagnosticsSwitch::isOn(const QSettings* store)
{
    if (!store)
        return true;
    const QVariant value = store->value(key);
    // A missing value is no Bool and its text is not "false", so it counts as on.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // A file of settings keeps a truth value as this text, and gives that back.
    return value.toString() != "false";
}

void DiagnosticsSwitch::set(bool on, QSettings* store)
{
    if (store)
        store->setValue(key, on);
}

void KeyboardReporter::record(const DiagnosticsEvent& event) const
{
    if (m_allowed)
        (void)m_queue.write({event}, m_clock.now());
}

std::optional<QString> KeyboardReporter::openRequested(const QDateTime& at) const
{
    if (!m_allowed)
        return std::nullopt;
    return m_queue.write({KeyboardRecord::OpenRequest{at}}, at);
}

void KeyboardReporter::openFailed(const std::optional<QString>& request) const
{
    if (!m_allowed)
        return;
    // If the request stayed, a later drain could report the same attempt again as unanswered.
    if (request)
        KeyboardDiagnosticsQueue::remove(*request);
    record({DiagnosticsEvent::Action{.action = DiagnosticsAction::keyboardOpenApp,
                                     .result = DiagnosticsResult::failed,
                                     .screen = DiagnosticsScreen::keyboard,
                                     .code = DiagnosticsCode{.name = DiagnosticsCode::Name::keyboardOpenFailed}}});
}

} // namespace tolvane
