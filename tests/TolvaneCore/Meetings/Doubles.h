/*
 * Test doubles for the meeting tests: a language model that records its requests and gives a
 * preset answer, and short makers of transcript lines for the two sides of a call.
 */
#pragma once

#include "TolvaneCore/Notes/MeetingSegment.h"
#include "TolvaneCore/Services/LLMClient.h"
#include "support/Base/Testing.h"

#include <functional>
#include <vector>

namespace tolvane {

/// A language model that keeps its requests, and lets the test act in the middle of one.
class ScriptedLLM : public LLMClient {
public:
    struct Request {
        QString system;
        QString user;
        int maxTokens = 0;
    };

    LLMResponse complete(const QString& system, const QString& user, const QString& model, int maxTokens, Seconds,
                         const std::stop_token&) override
    {
        requests.push_back({system, user, maxTokens});
        // The request is stored before the hook runs, so it stays on record even if the hook
        // throws. The answer is read afterwards, so the hook may still change it.
        whileWriting();
        return {answer, {.input = 10}, model, stopReason};
    }

    QString answer = "## Pe scurt\nGata.\n\n## De făcut\n- [ ] Ana: trimite oferta";
    std::optional<QString> stopReason;
    // Does nothing by default, because calling an empty std::function throws.
    std::function<void()> whileWriting = [] {};
    std::vector<Request> requests;
};

inline MeetingSegment me(Seconds start, const QString& text)
{
    return {MeetingSpeaker::me, start, text};
}

inline MeetingSegment them(Seconds start, const QString& text)
{
    return {MeetingSpeaker::them, start, text};
}

} // namespace tolvane
