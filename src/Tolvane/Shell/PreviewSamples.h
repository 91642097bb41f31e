#pragma once

#include <QString>

namespace tolvane {
class AppState;
}

/// What preview mode shows.
namespace tolvane::PreviewData {

/// Writes sample notes, history and a snippet into a data directory that has no notes yet.
void seed(AppState& state);

/// Sets the values that the pill shows to those of a named face. An unknown name gives the listening one.
void pill(const QString& face, AppState& state);

} // namespace tolvane::PreviewData
