#pragma once

#include "TolvanePlatform/Base/Time.h"

#include <optional>

namespace tolvane {

/// How long each stage of one take lasted.
struct Latencies {
    std::optional<Seconds> stt;
    std::optional<Seconds> llm;
    std::optional<Seconds> insert;
    std::optional<Seconds> total;

    /// Such as "STT - · LLM 812 ms · insert - · total -".
    [[nodiscard]] QString summary() const;

    bool operator==(const Latencies&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("stt", self.stt);
        field("llm", self.llm);
        field("insert", self.insert);
        field("total", self.total);
    }
};

} // namespace tolvane
