#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

namespace tolvane {

/// Watches the main thread's event loop from a thread of its own. When the loop leaves a call unanswered for longer
/// than `threshold`, `onHang` gets the main thread's frames, innermost first, on the watching thread: once per hang.
/// Made and destroyed on the main thread.
class HangWatch {
public:
    using Handler = std::function<void(Seconds threshold, const std::vector<quintptr>& frames)>;

    HangWatch(Seconds threshold, Handler onHang);
    ~HangWatch();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace tolvane
