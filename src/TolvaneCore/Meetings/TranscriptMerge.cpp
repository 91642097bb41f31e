/*
 * Weighs the final transcript against the quick one by word count and, if it holds up, fills its
 * holes with quick lines. Quick lines are first sorted into those the final transcript replaces,
 * which serve only for the comparison, and those that go into the result.
 */
#include "TolvaneCore/Meetings/TranscriptMerge.h"

#include "TolvaneCore/Text/WordCount.h"
#include "TolvanePlatform/Base/Localized.h"

#include <algorithm>
#include <iterator>

namespace tolvane::TranscriptMerge {
namespace {

qsizetype words(const Lines& lines)
{
    qsizetype count = 0;
    // Gaps count as zero, so a transcript made only of gaps is treated as having no speech.
    for (const auto& line : lines)
        count += line.isGap() ? 0 : Text::wordCount(line.text);
    return count;
}

Lines spokenLines(const std::vector<Lines>& tracks)
{
    Lines lines;
    for (const auto& track : tracks)
        std::ranges::remove_copy_if(track, std::back_inserter(lines), &MeetingSegment::isGap);
    return lines;
}

/// The quick transcript, sorted by what the final one means for each line.
struct QuickLines {
    Lines replaced;
    Lines unrecorded;
    Lines pastTheLimit;
};

QuickLines sortOut(const Lines& live, const std::set<MeetingSpeaker>& recorded)
{
    QuickLines quick;
    for (const auto& line : live) {
        // The limit is tested first, so a line at exactly 3 hours is kept even if its speaker was
        // recorded.
        if (line.start >= limit)
            quick.pastTheLimit.push_back(line);
        else if (recorded.contains(line.speaker))
            quick.replaced.push_back(line);
        else
            quick.unrecorded.push_back(line);
    }
    return quick;
}

} // namespace

Outcome merge(const std::vector<Lines>& tracks, const std::set<MeetingSpeaker>& recorded, const Lines& live,
              bool echoCancelled)
{
    Lines lines = spokenLines(tracks);
    const qsizetype finalWords = words(lines);
    if (finalWords == 0)
        return KeepLive{localized("No speech was found in the final transcript, so the quick transcript stays.")};

    QuickLines quick = sortOut(live, recorded);
    // The microphone's quick lines still hold the echo of the others, so they say nothing about what to expect.
    if (echoCancelled)
        std::erase_if(quick.replaced, [](const auto& line) { return line.speaker == MeetingSpeaker::me; });
    // With 100 final words, 200 quick ones are still accepted and 201 keep the quick transcript.
    if (words(quick.replaced) > 2 * finalWords)
        return KeepLive{localized("The final transcript was much shorter than the quick one, so the quick one stays.")};

    std::ranges::copy(quick.unrecorded, std::back_inserter(lines));
    // Lines that start at the same moment keep their order: final ones by track, then the quick
    // ones.
    std::ranges::stable_sort(lines, {}, &MeetingSegment::start);
    if (quick.pastTheLimit.empty())
        return Use{std::move(lines)};
    // These are added after the sort and stay at the end in their own order.
    std::ranges::copy(quick.pastTheLimit, std::back_inserter(lines));
    return Use{std::move(lines),
               localized("The final transcript covers the first 3 hours; the rest is the quick transcript.")};
}

} // namespace tolvane::TranscriptMerge
