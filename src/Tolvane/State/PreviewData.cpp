/*
 * Answers what preview mode needs from the application's arguments, which are read afresh on each
 * call, so a QCoreApplication has to exist first. The sample usage goes through the same JSON
 * parsing as real text, so a change to the fields of ProxyAccount::Usage has to be followed in the
 * fragments below.
 */
#include "Tolvane/State/PreviewData.h"

#include "TolvaneCore/Storage/Json.h"

#include <QCoreApplication>

namespace tolvane::PreviewData {
namespace {

constexpr auto previewSwitch = "--preview-dashboard";

} // namespace

bool requested()
{
    return has(previewSwitch) && !qEnvironmentVariableIsEmpty("TOLVANE_DATA_DIR");
}

bool has(const QString& name)
{
    return QCoreApplication::arguments().contains(name);
}

std::optional<QString> value(const QString& name)
{
    const QString prefix = name + u'=';
    for (const QString& argument : QCoreApplication::arguments()) {
        if (argument.startsWith(prefix))
            return argument.sliced(prefix.size());
    }
    return std::nullopt;
}

DashboardSection section()
{
    const QStringList arguments = QCoreApplication::arguments();
    // "--preview-dashboard meetings" gives "meetings". Without the switch, indexOf() returns -1
    // and this reads argument 0, the program's own name; with the switch last, value() returns an
    // empty string. A name that matches no section falls back to home.
    const QString name = arguments.value(arguments.indexOf(QLatin1StringView(previewSwitch)) + 1);
    return fromRawValue<DashboardSection>(name).value_or(DashboardSection::home);
}

std::optional<ProxyAccount::Usage> usage()
{
    const QByteArray account = R"("name": "Cont de probă", "month": "2026-12", "email": "ana@example.com", )"
                               R"("plan": "active", "hasAccess": true, "portalURL": "https://example.com/account")";
    const QByteArray subscriber = R"("usedUSD": 4.1, "capUSD": 8, "tier": "dictation", "livePaused": true, )"
                                  R"("meetingSecondsUsed": 1440, "meetingSecondsIncluded": 3600)";
    // An absent switch compares unequal to "subscriber", so it gets the plan with only an amount
    // used and a cap.
    const QByteArray plan = value("--plan") == QString("subscriber") ? subscriber : R"("usedUSD": 3.6, "capUSD": 10)";
    return Json::tryFromBytes<ProxyAccount::Usage>('{' + account + ',' + plan + '}');
}

} // namespace tolvane::PreviewData
