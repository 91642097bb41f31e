#pragma once

#include "TolvanePlatform/Base/Error.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

/// The desktop's Secret Service. Items are found by the attributes `service` and `account` alone, so `secret-tool`
/// reads and writes the same ones.
///
/// Any call may block while the keyring asks the user to unlock it, and throws `KeyringError` when there is no
/// keyring or it refuses.
namespace tolvane::Keyring {

class KeyringError : public Error {
public:
    enum class Kind {
        /// There is no keyring, or it did not answer in time.
        unanswered,
        /// The keyring answered but stayed locked or refused, as when its prompt is dismissed.
        refused,
    };

    KeyringError(Kind kind, QString description) : Error(std::move(description)), m_kind(kind) {}

    [[nodiscard]] Kind kind() const noexcept { return m_kind; }

private:
    Kind m_kind;
};

struct Item {
    QString service;
    QString account;

    bool operator==(const Item&) const = default;
};

[[nodiscard]] std::optional<QByteArray> read(const Item& item);

/// An item that exists is changed in place, so a failure leaves its secret as it was.
void write(const Item& item, const QByteArray& secret);

/// Returns only when the item is gone.
void remove(const Item& item);

} // namespace tolvane::Keyring
