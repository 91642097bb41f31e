/*
 * Gives each kind of episode failure its localized message and diagnostics code. The constructor
 * gets both from one switch, and keeps the kind and the detail beside them so that callers can
 * tell errors apart without reading the message.
 */
#include "TolvaneCore/Services/EpisodeError.h"

#include "TolvanePlatform/Base/Localized.h"

namespace tolvane {
namespace {

CodedError meaningOf(EpisodeError::Kind kind, const QString& detail)
{
    using enum EpisodeError::Kind;
    using Name = DiagnosticsCode::Name;
    // There is no default case, so that a compiler can warn when a new kind lacks a message.
    switch (kind) {
    case noKey: return {localized("Sign in, or add your AssemblyAI key, to import recordings."), {Name::episodeNoKey}};
    case wrongKey: return {localized("AssemblyAI didn't accept this key."), {Name::episodeWrongKey}};
    case noCredit: return {localized("Your AssemblyAI account has no credit left."), {Name::episodeNoCredit}};
    case unreadableLink:
        return {localized("This link couldn't be read. Try the file itself."), {Name::episodeUnreadableLink}};
    case notAudio:
        return {localized("This file doesn't look like audio or video we can read."), {Name::episodeNotAudio}};
    case tooLarge:
        return {localized("This file is too large to import. Tolvane takes up to 3 hours of audio."),
                {Name::episodeTooLarge}};
    case connectionLost: return {localized("The connection was lost."), {Name::episodeConnectionLost}};
    case couldNotSave:
        return {localized("The episode couldn't be saved on this computer."), {Name::episodeCouldNotSave}};
    // Only this kind shows its detail: "no upload address" becomes "AssemblyAI said: no upload
    // address". The others keep the detail without showing it.
    case service: break;
    }
    return {localized("AssemblyAI said: %1").arg(detail), {Name::episodeService}};
}

} // namespace

EpisodeError::EpisodeError(Kind kind, const QString& detail)
    : CodedError(meaningOf(kind, detail)), m_kind(kind), m_detail(detail)
{}

} // namespace tolvane
