#pragma once

#include "TolvanePlatform/Broadcast/Broadcast.h"

#include <memory>

namespace tolvane {

/// One registration for a `KeyboardSignal`, which lasts as long as the object.
using DarwinObserver = Broadcast::Subscription;

/// How the phone keyboard and its host application wake each other. What there is to say is in the session file.
namespace KeyboardSignal {

inline constexpr auto start = "com.tolvane.kb.start";
inline constexpr auto stop = "com.tolvane.kb.stop";
inline constexpr auto cancel = "com.tolvane.kb.cancel";
inline constexpr auto adopted = "com.tolvane.kb.adopted";
inline constexpr auto update = "com.tolvane.app.update";

using Broadcast::post;

/// `handler` runs on the main thread each time any process posts `name`.
[[nodiscard]] inline std::unique_ptr<DarwinObserver> observe(const QString& name, std::function<void()> handler)
{
    return std::make_unique<DarwinObserver>(name, std::move(handler));
}

} // namespace KeyboardSignal
} // namespace tolvane
