/*
 * Keeps the rates for transcription and language models, with built-in defaults that stored JSON
 * can override. Each struct lists its fields once in `jsonFields`, which takes `self` as a
 * template parameter, so one list can serve both const and mutable objects. `fromJson` decodes the
 * stored values first and then fills up the model table.
 */
#pragma once

#include "TolvaneCore/Storage/Json.h"

#include <map>

namespace tolvane {

/// US dollars per million tokens.
struct ModelPrice {
    double input = 0;
    double cacheWrite = 0;
    double cacheRead = 0;
    double output = 0;

    bool operator==(const ModelPrice&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("input", self.input);
        field("cacheWrite", self.cacheWrite);
        field("cacheRead", self.cacheRead);
        field("output", self.output);
    }
};

/// What the services charge, in US dollars, for the cost summaries.
struct Prices {
    double assemblyAIPerHour = 0.45;
    double groqPerHour = 0.04;
    double groqMinimumBilledSeconds = 10;
    double sonioxPerHour = 0.1;
    std::map<QString, ModelPrice> models{
        {"claude-haiku-5-5", {0.1, 0.125, 0.01, 0.5}},
        {"claude-haiku-4-5", {1.0, 1.25, 0.1, 5.0}},
        {"claude-sonnet-5-5", {3.0, 3.75, 0.3, 15.0}},
    };
    double usdToRon = 4.55;

    bool operator==(const Prices&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        using enum Json::Rule;
        field("assemblyAIPerHour", self.assemblyAIPerHour, lenient);
        field("groqPerHour", self.groqPerHour, lenient);
        field("groqMinimumBilledSeconds", self.groqMinimumBilledSeconds, lenient);
        field("sonioxPerHour", self.sonioxPerHour, lenient);
        field("models", self.models, lenient);
        field("usdToRon", self.usdToRon, lenient);
    }

    /// A stored table can reprice a built-in model but not remove it.
    [[nodiscard]] static Prices fromJson(const QJsonValue& json)
    {
        auto prices = Json::decodeFields<Prices>(json);
        // `merge` moves in only the models whose names the stored table lacks, so stored prices
        // win. A table with just "claude-haiku-4-5" at an input price of 2.0 keeps that 2.0 and
        // gains the other two models.
        prices.models.merge(Prices().models);
        return prices;
    }
};

} // namespace tolvane
