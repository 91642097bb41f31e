#include "TolvanePlatform/Desktop/X11/EventThread.h"

#include <sys/socket.h>

namespace tolvane::X11 {

EventThread::EventThread(const Connection& connection, std::function<void(const xcb_generic_event_t&)> handler)
    : m_connection(connection), m_thread([&connection, handler = std::move(handler)] {
          while (const Event event{xcb_wait_for_event(connection.get())})
              handler(*event);
      })
{}

EventThread::~EventThread()
{
    // The wait cannot be interrupted, but it ends with the input.
    if (m_connection.isOpen())
        shutdown(xcb_get_file_descriptor(m_connection.get()), SHUT_RD);
}

} // namespace tolvane::X11
