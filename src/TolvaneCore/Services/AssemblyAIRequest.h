#pragma once

#include "TolvaneCore/Notes/MeetingSegment.h"

#include <QStringList>

#include <vector>

/// What goes into a transcript job, and what comes out of it.
namespace tolvane::AssemblyAIRequest {

struct Line {
    MeetingSegment segment;
    std::vector<Seconds> wordTimes;
};

/// The service takes key terms for English only.
[[nodiscard]] bool takesKeyterms(const QString& language);

/// The terms that the service accepts, trimmed.
[[nodiscard]] QStringList keyterms(const QStringList& terms);

/// A finished job's utterances when `speakers` is set, else its words grouped at pauses.
[[nodiscard]] std::vector<Line> lines(const QJsonObject& answer, bool speakers);

/// Joins words with spaces, except in scripts that are written without.
[[nodiscard]] QString spaced(const QStringList& words);

} // namespace tolvane::AssemblyAIRequest
