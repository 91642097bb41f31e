#pragma once

#include "TolvanePlatform/Desktop/Input/FrontApp.h"

#include <QByteArray>
#include <QByteArrayList>

#include <vector>

namespace tolvane {

/// All that a pasteboard holds: one thing, in each of the forms it is offered in. Empty for an empty pasteboard.
struct PasteboardSnapshot {
    struct Form {
        /// What an application asks for, and what it is told it got. They are mostly the same.
        QByteArray name;
        QByteArray type;
        quint8 bitsPerUnit = 8;
        QByteArray data;

        bool operator==(const Form&) const = default;
    };

    std::vector<Form> forms;

    [[nodiscard]] static PasteboardSnapshot ofText(const QString& text);
    /// Marked so that clipboard managers keep it out of their history.
    [[nodiscard]] static PasteboardSnapshot ofTransientText(const QString& text);

    /// The names of the forms that hold plain text, the best first.
    [[nodiscard]] static QByteArrayList textFormNames();
    [[nodiscard]] std::optional<QString> text() const;

    bool operator==(const PasteboardSnapshot&) const = default;
};

/// The clipboard, or the primary selection. Reading waits, within limits, for the application that holds the
/// contents, which may be our own: never use it on the main thread.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    /// Moves on whenever anybody writes.
    [[nodiscard]] virtual quint64 changeCount() = 0;

    /// Forms that cannot be read are left out.
    [[nodiscard]] virtual PasteboardSnapshot snapshot() = 0;
    [[nodiscard]] virtual std::optional<QString> text() = 0;

    /// Whether the contents came from `app`.
    [[nodiscard]] virtual bool isHeldBy(const FrontApp& app) = 0;

    /// Replaces the contents, and returns whether that worked.
    virtual bool write(const PasteboardSnapshot& contents) = 0;
};

} // namespace tolvane
