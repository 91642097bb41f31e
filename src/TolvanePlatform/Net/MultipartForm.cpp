/*
 * Strings the parts together in one buffer, each as a boundary line, headers, an empty line and
 * the contents. `finish` writes the closing boundary and has to come last.
 */
#include "TolvanePlatform/Net/MultipartForm.h"

namespace tolvane {

void MultipartForm::addField(const QByteArray& name, const QString& value)
{
    addPart("name=\"" + name + '"', {value.toUtf8()});
}

void MultipartForm::addFile(const QByteArray& name, const QByteArray& fileName, const QByteArray& type,
                            Contents contents)
{
    addPart("name=\"" + name + "\"; filename=\"" + fileName + "\"\r\nContent-Type: " + type, contents);
}

void MultipartForm::addPart(const QByteArray& heading, Contents contents)
{
    m_body += "--" + m_boundary + "\r\nContent-Disposition: form-data; " + heading + "\r\n\r\n";
    for (const QByteArrayView stretch : contents)
        m_body.append(stretch);
    m_body += "\r\n";
}

// Moves the body out, so the form is used up. A boundary of "x" closes as "--x--".
QByteArray MultipartForm::finish() &&
{
    m_body += "--" + m_boundary + "--\r\n";
    return std::move(m_body);
}

} // namespace tolvane
