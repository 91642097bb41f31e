/*
 * Walks text by ICU's character boundaries and hands each cluster to the callback as a view into
 * the caller's text, without copying.
 */
#include "TolvanePlatform/Language/Graphemes.h"

#include "TolvanePlatform/Base/Error.h"
#include "TolvanePlatform/Base/Owned.h"

#include <unicode/ubrk.h>

namespace tolvane {

bool forEachGrapheme(QStringView text, const std::function<bool(QStringView)>& visit)
{
    UErrorCode status = U_ZERO_ERROR;
    // Opened once per thread and then pointed at each new text, so a nested call would move the
    // outer loop's position.
    thread_local const Owned<UBreakIterator, ubrk_close> breaks(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
    if (!breaks)
        throw Error("Unicode's character rules could not be loaded");

    ubrk_setText(breaks.get(), text.utf16(), static_cast<int32_t>(text.size()), &status);
    for (int32_t from = 0, to = ubrk_next(breaks.get()); to != UBRK_DONE; from = to, to = ubrk_next(breaks.get())) {
        if (!visit(text.sliced(from, to - from)))
            return false;
    }
    return true;
}

} // namespace tolvane
