#pragma once

#include <memory>

namespace tolvane {

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, given the function that releases it.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

} // namespace tolvane
