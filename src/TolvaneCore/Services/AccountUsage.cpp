/*
 * Turns an account's raw plan and usage figures into display texts and into shares from 0 to 1.
 * The status text joins a plan name, when there is one, to an access text. Both meeting texts run
 * through one helper and differ only in the form passed to it. Figures that are missing or cannot
 * be divided give no value, so a caller can tell "unknown" from "none used".
 */
#include "TolvaneCore/Services/AccountUsage.h"

#include "TolvaneCore/Text/IsoDate.h"
#include "TolvaneCore/Text/Numbers.h"
#include "TolvanePlatform/Base/Localized.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tolvane {
namespace {

/// Such as "Mar 1, 2026": the locale's long form without the weekday and with a short month.
QString abbreviatedDate(const QDateTime& date)
{
    // The separators go with the weekday, so "dddd, MMMM d, yyyy" ends up as "MMM d, yyyy" once
    // trimmed, and a weekday in the middle leaves one space behind.
    static const QRegularExpression weekday("[, ]*dddd[, ]*");
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::LongFormat).replace(weekday, " ").replace("MMMM", "MMM");
    return locale.toString(date.toLocalTime().date(), format.trimmed());
}

QString accessText(const AccountUsage& usage)
{
    // Only an explicit false overrides the plan; an unset flag lets the plan decide. A missing or
    // unknown plan falls through to "Ended".
    const QString plan = usage.hasAccess == false ? QString() : usage.plan.value_or(QString());
    if (plan == u"active")
        return localized("Active");
    if (plan == u"past_due")
        return localized("Payment problem");
    if (plan == u"free")
        return localized("Free account");
    if (plan != u"cancelled")
        return localized("Ended");
    const auto end = IsoDate::parse(usage.accessEndsAt.value_or(QString()), IsoDate::Fraction::required);
    return localized("Active until %1").arg(end ? abbreviatedDate(*end) : QString());
}

QString durationText(qint64 seconds)
{
    // Rounding comes before the split into hours, so 3599 seconds become 60 minutes and read "1
    // hour", while 5400 seconds read "1 h 30 min".
    const qint64 minutes = Numbers::toInteger(std::round(static_cast<double>(seconds) / 60));
    if (minutes < 60)
        return localized("%1 min").arg(minutes);
    if (minutes % 60 != 0)
        return localized("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
    return minutes == 60 ? localized("1 hour") : localized("%1 hours").arg(minutes / 60);
}

std::optional<QString> meetingTime(const AccountUsage& usage, const QString& form)
{
    if (!usage.meetingsShare())
        return std::nullopt;
    // Both values are set here, because meetingsShare() gives nothing when either is missing.
    return form.arg(durationText(*usage.meetingSecondsUsed), durationText(*usage.meetingSecondsIncluded));
}

} // namespace

std::optional<QString> AccountUsage::planName() const
{
    if (hasAccess == false)
        return std::nullopt;
    if (tier == QStringLiteral("dictation"))
        return localized("Tolvane Dictation");
    if (tier == QStringLiteral("meetings"))
        return localized("Tolvane Meetings");
    return std::nullopt;
}

QString AccountUsage::statusText() const
{
    const auto title = planName();
    return title ? *title + " · " + accessText(*this) : accessText(*this);
}

bool AccountUsage::canManageSubscription() const
{
    // An unset plan also differs from "free", so the portal address alone decides then.
    return plan != QStringLiteral("free") && portalURL;
}

std::optional<double> AccountUsage::allowanceShare() const
{
    // Written as a negation so that a NaN cap is turned away too, which `capUSD <= 0` would let
    // through.
    if (!(capUSD > 0) || !std::isfinite(usedUSD))
        return std::nullopt;
    return std::clamp(usedUSD / capUSD, 0.0, 1.0);
}

std::optional<double> AccountUsage::meetingsShare() const
{
    if (!meetingSecondsUsed || !meetingSecondsIncluded || *meetingSecondsIncluded < 1)
        return std::nullopt;
    return std::clamp(static_cast<double>(*meetingSecondsUsed) / static_cast<double>(*meetingSecondsIncluded), 0.0,
                      1.0);
}

std::optional<QString> AccountUsage::meetingTimeText() const
{
    return meetingTime(*this, localized("%1 of %2"));
}

std::optional<QString> AccountUsage::meetingTimeUsedText() const
{
    return meetingTime(*this, localized("%1 of %2 used"));
}

} // namespace tolvane
