/*
 * Keeps a job's id and its finished answer in two files that share a folder and a base name, so
 * that a later run can read them back. Failures to write are logged and go no further. remember()
 * should come before rememberFinished(), since it alone creates the folder.
 */
#include "TolvaneCore/Services/TranscriptJobMemory.h"

#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Storage/Log.h"
#include "TolvaneCore/Storage/TextFile.h"
#include "TolvaneCore/Text/Whitespace.h"
#include "TolvanePlatform/Base/Files.h"

#include <QFile>

namespace tolvane {

TranscriptJobMemory::TranscriptJobMemory(const QString& folder, const QString& name, std::optional<QUuid> recordingID)
    : idFile(Files::join(folder, name + ".job-id")), statusFile(Files::join(folder, name + ".job-status.json")),
      recordingID(recordingID), name(name)
{}

std::optional<QString> TranscriptJobMemory::id() const
{
    // An unreadable file and one that holds nothing but whitespace both count as no id.
    const QString id = Text::trimmed(readTextFile(idFile).value_or(QString()));
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

std::optional<QJsonObject> TranscriptJobMemory::finishedStatus() const
{
    try {
        return Json::fromBytes<QJsonObject>(Files::read(statusFile));
    } catch (const Error&) {
        return std::nullopt;
    }
}

void TranscriptJobMemory::remember(const QString& id) const
{
    try {
        Files::makeFolder(Files::parent(idFile));
        Files::write(idFile, id.toUtf8());
    } catch (const Error& error) {
        Log::stt.error("A transcript job could not be remembered: %1", error.description());
    }
}

void TranscriptJobMemory::rememberFinished(const QJsonObject& status) const
{
    try {
        Files::write(statusFile, Json::serialize(status));
    } catch (const Error& error) {
        Log::stt.error("A finished transcript could not be remembered: %1", error.description());
    }
}

void TranscriptJobMemory::forget() const
{
    // QFile::remove() reports failure by its return value and does not throw, so forgetting a job
    // that was never remembered, or that has only one of the files, is fine.
    QFile::remove(idFile);
    QFile::remove(statusFile);
}

} // namespace tolvane
