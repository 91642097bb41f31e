/*
 * Keeps a session state in a JSON file. Both directions pass through `StoredSession`, which holds
 * the two dates beside the state because they are written in a form of their own. `read` copies
 * them back into the state, while `write` copies the end of the session out and takes the time of
 * writing from the clock.
 */
#include "TolvaneCore/Typing/Session/KeyboardSessionStore.h"

#include "TolvaneCore/Storage/Json.h"
#include "TolvaneCore/Storage/TolvanePaths.h"
#include "TolvanePlatform/Base/Files.h"

namespace tolvane {
namespace {

/// Unlike our other files, this one holds its dates as milliseconds since 1970.
struct MillisecondDate {
    QDateTime date;

    [[nodiscard]] QJsonValue toJson() const { return date.toMSecsSinceEpoch(); }

    static MillisecondDate fromJson(const QJsonValue& json)
    {
        // The duration type carries the unit, so 1500 means one and a half seconds after the
        // epoch.
        const std::chrono::duration<double, std::milli> sinceEpoch(Json::decode<double>(json));
        return {dateAfter(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), sinceEpoch)};
    }
};

struct StoredSession {
    KeyboardSessionState state;
    std::optional<MillisecondDate> sessionEndsAt;
    std::optional<MillisecondDate> updatedAt;

    static void jsonFields(auto& self, auto& field)
    {
        field("phase", self.state.phase);
        // The field is the wrapper's date, not the one in `state`, so `read` and `write` must each
        // copy it across.
        field("sessionEndsAt", self.sessionEndsAt);
        field("dictationID", self.state.dictationID);
        field("partial", self.state.partial, Json::Rule::defaulted);
        field("final", self.state.final);
        field("level", self.state.level, Json::Rule::defaulted);
        field("error", self.state.error);
        field("updatedAt", self.updatedAt);
        field("awaitingKeyboard", self.state.awaitingKeyboard, Json::Rule::defaulted);
    }
};

} // namespace

// The clock is held by reference and must outlive the store.
KeyboardSessionStore::KeyboardSessionStore(const QString& directory, Clock& clock)
    : m_path(Files::join(TolvanePaths::ensure(directory), "keyboard-session.json")), m_clock(clock)
{}

KeyboardSessionState KeyboardSessionStore::read() const
{
    try {
        auto stored = Json::fromBytes<StoredSession>(Files::read(m_path));
        if (stored.sessionEndsAt)
            stored.state.sessionEndsAt = stored.sessionEndsAt->date;
        // A record without this date gets the time of reading, so by its age it counts as fresh.
        stored.state.updatedAt = stored.updatedAt ? stored.updatedAt->date : m_clock.now();
        return stored.state;
    } catch (const PlatformError&) {
        return KeyboardSessionState::off();
    }
}

void KeyboardSessionStore::write(KeyboardSessionState state) const
{
    StoredSession stored{.state = std::move(state), .updatedAt = MillisecondDate{m_clock.now()}};
    // Reads `stored.state`, since `state` has been moved from by now.
    if (stored.state.sessionEndsAt)
        stored.sessionEndsAt = MillisecondDate{*stored.state.sessionEndsAt};
    try {
        Files::write(m_path, Json::toBytes(stored));
    } catch (const PlatformError&) {
        // The old record stays, and goes stale unless a later write succeeds.
    }
}

} // namespace tolvane
