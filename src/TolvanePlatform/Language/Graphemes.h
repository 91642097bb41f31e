#pragma once

#include <QStringView>

#include <functional>

namespace tolvane {

/// Calls `visit` with each extended grapheme cluster until it returns false, and tells whether it never did.
/// `visit` must not call this again. Qt's own finder will not do: it splits a flag that follows an emoji.
bool forEachGrapheme(QStringView text, const std::function<bool(QStringView)>& visit);

} // namespace tolvane
