#pragma once

#include <QtGlobal>

namespace tolvane {

/// The tokens that a language model counted for one answer, or for many.
struct TokenUsage {
    /// Input billed at the normal rate.
    qint64 input = 0;
    qint64 output = 0;
    /// Input written to, and read from, the service's prompt cache.
    qint64 cacheWrite = 0;
    qint64 cacheRead = 0;

    TokenUsage& operator+=(const TokenUsage& other)
    {
        input += other.input;
        output += other.output;
        cacheWrite += other.cacheWrite;
        cacheRead += other.cacheRead;
        return *this;
    }

    friend TokenUsage operator+(TokenUsage left, const TokenUsage& right) { return left += right; }

    bool operator==(const TokenUsage&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("input", self.input);
        field("output", self.output);
        field("cacheWrite", self.cacheWrite);
        field("cacheRead", self.cacheRead);
    }
};

} // namespace tolvane
