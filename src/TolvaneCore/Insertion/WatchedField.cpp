#include "TolvaneCore/Insertion/WatchedField.h"

#include "TolvaneCore/Text/Characters.h"

namespace tolvane {

std::optional<QString> WatchedField::currentText(qsizetype radius) const
{
    const auto value = element->value();
    if (!value)
        return std::nullopt;
    if (const auto caret = element->caretIn(*value))
        return Text::window(*value, *caret, radius);
    return Text::count(*value) <= 2 * radius ? value : std::nullopt;
}

} // namespace tolvane
