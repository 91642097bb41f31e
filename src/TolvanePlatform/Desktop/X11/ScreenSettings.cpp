#include "TolvanePlatform/Desktop/X11/ScreenSettings.h"

#include "TolvanePlatform/Desktop/X11/Connection.h"

#include <QDataStream>
#include <QIODevice>

namespace tolvane::X11 {
namespace {

xcb_window_t screenService(const Connection& connection, const QByteArray& prefix)
{
    return connection.selectionOwner(connection.atom(prefix + QByteArray::number(connection.screen())));
}

template <class Number>
Number read(QDataStream& stream)
{
    Number number = 0;
    stream >> number;
    return number;
}

QByteArray readPadded(QDataStream& stream, qint64 length)
{
    return stream.device()->read(std::min((length + 3) / 4 * 4, stream.device()->bytesAvailable())).left(length);
}

std::optional<qint32> findInteger(const QByteArray& settings, const QByteArray& wanted)
{
    enum Type { integer, text, colour };
    constexpr int headerSize = 12;

    QDataStream stream(settings);
    stream.setByteOrder(settings.startsWith('\0') ? QDataStream::LittleEndian : QDataStream::BigEndian);
    stream.skipRawData(headerSize);
    while (!stream.atEnd()) {
        const auto type = read<quint8>(stream);
        stream.skipRawData(1);
        const QByteArray name = readPadded(stream, read<quint16>(stream));
        stream.skipRawData(4);
        if (type == integer && name == wanted)
            return read<qint32>(stream);
        readPadded(stream, type == text ? read<quint32>(stream) : type == colour ? 8 : 4);
    }
    return std::nullopt;
}

} // namespace

bool isCompositorRunning()
{
    return screenService(Connection(), "_NET_WM_CM_S") != XCB_NONE;
}

std::optional<qint32> integerSetting(const QByteArray& name)
{
    const Connection connection;
    const xcb_window_t daemon = screenService(connection, "_XSETTINGS_S");
    return findInteger(connection.property(daemon, connection.atom("_XSETTINGS_SETTINGS")).data, name);
}

} // namespace tolvane::X11
