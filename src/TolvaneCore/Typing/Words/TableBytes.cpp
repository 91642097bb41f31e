/*
 * Holds table bytes, from memory or a mapped file, as a view plus an owner that keeps them alive.
 */
#include "TolvaneCore/Typing/Words/TableBytes.h"

#include <QFile>

namespace tolvane {

TableBytes::TableBytes(QByteArray bytes)
{
    const auto owner = std::make_shared<const QByteArray>(std::move(bytes));
    m_owner = owner;
    m_view = *owner;
}

TableBytes TableBytes::mapped(const QString& path)
{
    TableBytes bytes;
    const auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return bytes;
    const qint64 size = file->size();
    if (const uchar* start = file->map(0, size)) {
        // The `QFile` unmaps its mappings when it is destroyed, so it must live as long as the
        // view.
        bytes.m_owner = file;
        bytes.m_view = QByteArrayView(start, size);
    }
    // The mapping outlives the descriptor.
    file->close();
    return bytes;
}

} // namespace tolvane
