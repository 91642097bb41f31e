#pragma once

#include "TolvaneCore/NotesServer/EpisodeLibrary.h"

/// The four things an assistant can ask about the notes.
namespace tolvane::EpisodeTools {

struct Result {
    QString text;
    bool isError = false;
};

/// Each tool's name, purpose and input schema.
[[nodiscard]] QJsonArray descriptions();

[[nodiscard]] Result call(const EpisodeLibrary& library, const QString& name, const QJsonObject& arguments);

} // namespace tolvane::EpisodeTools
