#pragma once

#include <cstdint>

namespace tolvane {

/// SplitMix64: random numbers that are the same for the same seed, everywhere.
class SeededGenerator {
public:
    using result_type = std::uint64_t;

    explicit SeededGenerator(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t mixed = m_state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    // What the standard library asks of a source of random bits.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT64_MAX; }
    result_type operator()() { return next(); }

private:
    std::uint64_t m_state;
};

} // namespace tolvane
