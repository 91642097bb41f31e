#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace tolvane {

/// A question or a notice with a few buttons. Showing it does not block: the chosen button's action runs later.
struct Alert {
    enum class Role {
        normal,
        /// Return chooses it.
        preferred,
        destructive,
        /// Escape chooses it, and so does an alert that goes away unanswered.
        cancel,
    };

    struct Choice {
        QString title;
        Role role = Role::normal;
        std::function<void()> action;
    };

    QString title;
    QString message;
    /// Left to right. Without any, there is an "OK".
    std::vector<Choice> choices;

    /// A question with "Cancel" and one destructive choice.
    [[nodiscard]] static Alert confirmation(const QString& title, const QString& message, const QString& confirm,
                                            std::function<void()> action);

    /// As a sheet over the window of `presenter`, or in a window of its own where that is null. Returns that sheet or
    /// window, which deletes itself. No action runs once the presenter is gone.
    QWidget* show(QWidget* presenter) const;
};

} // namespace tolvane
