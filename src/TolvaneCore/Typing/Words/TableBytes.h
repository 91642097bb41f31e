#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <memory>

namespace tolvane {

/// The read-only bytes of a binary table. Copies share them.
class TableBytes {
public:
    explicit TableBytes(QByteArray bytes);

    /// Maps the file into memory. No bytes at all when that fails.
    [[nodiscard]] static TableBytes mapped(const QString& path);

    [[nodiscard]] QByteArrayView view() const { return m_view; }

    /// The little-endian number at `offset`, which the caller has checked against the size.
    template <class Number>
    [[nodiscard]] Number at(qint64 offset) const
    {
        return qFromLittleEndian<Number>(m_view.data() + offset);
    }

private:
    TableBytes() = default;

    std::shared_ptr<const void> m_owner;
    QByteArrayView m_view;
};

} // namespace tolvane
