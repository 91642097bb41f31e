#pragma once

#include "TolvaneCore/Settings/HotkeyKey.h"

#include <QJsonValue>

#include <variant>

namespace tolvane {

/// A global shortcut: one modifier key on its own, or an ordinary key with modifiers.
class Shortcut {
public:
    struct Modifier {
        static constexpr quint64 shift = 0x20000;
        static constexpr quint64 control = 0x40000;
        static constexpr quint64 option = 0x80000;
        static constexpr quint64 command = 0x100000;
        static constexpr quint64 all = shift | control | option | command;
    };

    struct Key {
        qint64 code = 0;
        quint64 modifiers = 0;
        QString label;

        bool operator==(const Key&) const = default;

        static void jsonFields(auto& self, auto& field)
        {
            field("code", self.code);
            field("modifiers", self.modifiers);
            field("label", self.label);
        }
    };

    /// F1 to F20.
    static constexpr std::array<qint64, 20> functionKeyCodes{122, 120, 99,  118, 96,  97,  98, 100, 101, 109,
                                                             103, 111, 105, 107, 113, 106, 64, 79,  80,  90};

    [[nodiscard]] static Shortcut modifier(HotkeyKey key) { return Shortcut(key); }
    [[nodiscard]] static Shortcut key(qint64 code, quint64 modifiers, QString label);

    /// Exactly one of these two is not null.
    [[nodiscard]] const HotkeyKey* asModifier() const { return std::get_if<HotkeyKey>(&m_form); }
    [[nodiscard]] const Key* asKey() const { return std::get_if<Key>(&m_form); }

    [[nodiscard]] QString displayName() const;
    /// The short form for a drawn key.
    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QString caption() const;

    /// The modifiers among `flags`, such as "Ctrl+Alt".
    [[nodiscard]] static QString modifierSymbols(quint64 flags);
    /// A shortcut may not take a key that is needed for typing.
    [[nodiscard]] static bool isAllowed(qint64 code, quint64 modifiers);
    /// `characters` is what the key types without modifiers.
    [[nodiscard]] static QString label(qint64 keyCode, const QString& characters = {});

    bool operator==(const Shortcut&) const = default;

    [[nodiscard]] QJsonValue toJson() const;
    [[nodiscard]] static Shortcut fromJson(const QJsonValue& json);

private:
    explicit Shortcut(std::variant<HotkeyKey, Key> form) : m_form(std::move(form)) {}

    std::variant<HotkeyKey, Key> m_form;
};

} // namespace tolvane
