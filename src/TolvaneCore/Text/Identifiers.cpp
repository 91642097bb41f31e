/*
 * Converts UUIDs to text and back, accepting only text that survives the round trip.
 */
#include "TolvaneCore/Text/Identifiers.h"

namespace tolvane {

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> parseUuid(const QString& text)
{
    // Text that Qt cannot read gives the null UUID, whose own text then differs.
    const QUuid id = QUuid::fromString(text);
    return uuidText(id).compare(text, Qt::CaseInsensitive) == 0 ? std::optional(id) : std::nullopt;
}

} // namespace tolvane
