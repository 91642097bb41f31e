/*
 * Answers with the forced options if there are any, else with the desktop's last answer, which is
 * fetched on first need and kept until refresh() drops it.
 */
#include "Tolvane/Design/Paint/DisplayOptions.h"

#include "TolvanePlatform/Desktop/Appearance.h"

namespace tolvane {

namespace {

std::optional<DisplayOptions> forced;
std::optional<DisplayOptions> lastAnswer;

} // namespace

DisplayOptions DisplayOptions::current()
{
    if (forced)
        return *forced;
    if (!lastAnswer)
        lastAnswer = DisplayOptions{Appearance::prefersReducedMotion(), !Appearance::hasCompositor()};
    return *lastAnswer;
}

void DisplayOptions::refresh()
{
    lastAnswer.reset();
}

void DisplayOptions::force(std::optional<DisplayOptions> options)
{
    forced = options;
}

} // namespace tolvane
