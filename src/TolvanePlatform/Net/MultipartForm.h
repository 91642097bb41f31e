#pragma once

#include <QByteArray>
#include <QString>

namespace tolvane {

/// Builds a multipart/form-data body. Names and types are the caller's own constants, and are not escaped.
class MultipartForm {
public:
    /// In stretches, so that a large file need not be put together first.
    using Contents = std::initializer_list<QByteArrayView>;

    explicit MultipartForm(const QString& boundary) : m_boundary(boundary.toUtf8()) {}

    void addField(const QByteArray& name, const QString& value);
    void addFile(const QByteArray& name, const QByteArray& fileName, const QByteArray& type, Contents contents);

    [[nodiscard]] QString contentType() const { return "multipart/form-data; boundary=" + m_boundary; }
    [[nodiscard]] QByteArray finish() &&;

private:
    void addPart(const QByteArray& heading, Contents contents);

    QByteArray m_boundary;
    QByteArray m_body;
};

} // namespace tolvane
