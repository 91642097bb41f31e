#pragma once

#include <QByteArray>

#include <optional>

/// What the desktop announces on the X screen.
namespace tolvane::X11 {

[[nodiscard]] bool isCompositorRunning();

/// A number that the desktop's settings daemon publishes under the XSETTINGS convention.
[[nodiscard]] std::optional<qint32> integerSetting(const QByteArray& name);

} // namespace tolvane::X11
