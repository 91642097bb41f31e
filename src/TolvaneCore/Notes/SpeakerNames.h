#pragma once

#include "TolvaneCore/Notes/MeetingSegment.h"

#include <QStringList>

#include <map>
#include <vector>

namespace tolvane::SpeakerNames {

/// The names the user gave, by speaker label.
using Map = std::map<QString, QString>;

/// The distinct labels, in order of first appearance.
[[nodiscard]] QStringList labels(const std::vector<MeetingSegment>& segments);

/// The name to show for a line, or for every line with this label.
[[nodiscard]] QString name(const MeetingSegment& segment, const std::optional<Map>& names);
[[nodiscard]] QString name(const QString& label, const std::optional<Map>& names);

} // namespace tolvane::SpeakerNames
