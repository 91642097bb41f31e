#pragma once

#include "Tolvane/Meeting/MeetingContent.h"

class QBoxLayout;

namespace tolvane {

/// Appends the cards and lines that show `content` to the column in the middle of the meeting window.
void appendMeetingCards(QBoxLayout* column, const MeetingContent& content);

} // namespace tolvane
