#pragma once

#include <QString>

#include <optional>

namespace tolvane {

/// The signed-in account's plan and this month's use of it, with the texts that the account screens show.
struct AccountUsage {
    QString name;
    QString month;
    double usedUSD = 0;
    double capUSD = 0;
    std::optional<QString> email;
    /// The state of the subscription, such as "active" or "past_due".
    std::optional<QString> plan;
    std::optional<QString> accessEndsAt;
    std::optional<QString> portalURL;
    std::optional<bool> hasAccess;
    std::optional<QString> tier;
    std::optional<bool> livePaused;
    std::optional<qint64> meetingSecondsUsed;
    std::optional<qint64> meetingSecondsIncluded;

    [[nodiscard]] std::optional<QString> planName() const;
    /// Such as "Tolvane Meetings · Active".
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] bool canManageSubscription() const;

    /// How much of the month's allowance is used, from 0 to 1.
    [[nodiscard]] std::optional<double> allowanceShare() const;
    /// How much of the included meeting time is used, from 0 to 1.
    [[nodiscard]] std::optional<double> meetingsShare() const;
    /// Such as "42 min of 10 hours".
    [[nodiscard]] std::optional<QString> meetingTimeText() const;
    [[nodiscard]] std::optional<QString> meetingTimeUsedText() const;

    bool operator==(const AccountUsage&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("name", self.name);
        field("month", self.month);
        field("usedUSD", self.usedUSD);
        field("capUSD", self.capUSD);
        field("email", self.email);
        field("plan", self.plan);
        field("accessEndsAt", self.accessEndsAt);
        field("portalURL", self.portalURL);
        field("hasAccess", self.hasAccess);
        field("tier", self.tier);
        field("livePaused", self.livePaused);
        field("meetingSecondsUsed", self.meetingSecondsUsed);
        field("meetingSecondsIncluded", self.meetingSecondsIncluded);
    }
};

} // namespace tolvane
