#pragma once

#include "Tolvane/Design/Geometry/GlassColor.h"
#include "Tolvane/State/TolvaneStatus.h"

#include <QIcon>

namespace tolvane {

/// The tray icon: a lamp and five bars on a dark tile, coloured after what dictation is doing.
struct MenubarMark {
    GlassColor lamp;
    bool isLit = false;
    GlassColor bars;

    [[nodiscard]] static MenubarMark of(const TolvaneStatus& status, bool commandMode);

    /// In each of the sizes that trays ask for.
    [[nodiscard]] QIcon icon() const;

    bool operator==(const MenubarMark&) const = default;
};

} // namespace tolvane
