/*
 * Shows an alert as a sheet or a window around one shared Answer, which holds the action still to
 * run. It starts with the cancel choice's action; a button puts its own in place and closes the
 * alert. Only the closing delivers the action, so a button, Escape and a plain close all end on
 * the same path.
 */
#include "Tolvane/Design/Alert.h"

#include "Tolvane/Design/Containers/Stacks.h"
#include "Tolvane/Design/Controls/Button.h"
#include "Tolvane/Design/Displays/Label.h"
#include "Tolvane/Design/GlassWindow.h"
#include "Tolvane/Design/Sheet.h"
#include "TolvanePlatform/Base/Localized.h"

#include <QApplication>

#include <algorithm>
#include <memory>

namespace tolvane {

namespace {

constexpr int alertWidth = 420;

/// Runs the action of exactly one choice.
class Answer {
public:
    // Without a cancel choice the action stays empty, and closing unanswered runs nothing.
    explicit Answer(const std::vector<Alert::Choice>& choices)
    {
        const auto cancel = std::ranges::find(choices, Alert::Role::cancel, &Alert::Choice::role);
        if (cancel != choices.end())
            m_action = cancel->action;
    }

    // A choice without an action also replaces the cancel action, so that pressing it does not
    // cancel.
    void choose(std::function<void()> action) { m_action = std::move(action); }

    void deliver()
    {
        // Emptied before it runs, so that a second delivery, even from within the action, does
        // nothing.
        if (const auto action = std::exchange(m_action, {}))
            action();
    }

private:
    std::function<void()> m_action;
};

class AlertWindow : public GlassWindow {
public:
    AlertWindow(const QString& title, std::shared_ptr<Answer> answer) : GlassWindow(title), m_answer(std::move(answer))
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlag(Qt::Dialog);
        hideControls();
    }

protected:
    // The queued call holds its own share of the answer, as the window may be deleted before it
    // runs.
    void closeEvent(QCloseEvent*) override
    {
        // Queued, so that an action which quits the program does not meet a window in the middle of closing.
        QMetaObject::invokeMethod(
            qApp, [answer = m_answer] { answer->deliver(); }, Qt::QueuedConnection);
    }

private:
    std::shared_ptr<Answer> m_answer;
};

Button* buttonFor(const Alert::Choice& choice, Control::Action action)
{
    auto* button = new Button(choice.title, ButtonStyle::standard, std::move(action));
    if (choice.role == Alert::Role::preferred) {
        button->setButtonStyle(ButtonStyle::prime);
        button->setDefaultAction();
    } else if (choice.role == Alert::Role::destructive) {
        button->setButtonStyle(ButtonStyle::destructive);
    } else if (choice.role == Alert::Role::cancel) {
        button->setCancelAction();
    }
    // Short titles still get a button 76 wide: a hint of 58 becomes 76, and 110 stays.
    button->setFixedSize(std::max(button->sizeHint().width(), 76), 32);
    return button;
}

QLayout* contentOf(const Alert& alert, const std::shared_ptr<Answer>& answer, const std::function<void()>& close)
{
    const std::vector<Alert::Choice> acknowledge{{localized("OK"), Alert::Role::preferred}};
    auto* buttons = hstack({Stretch{}}, 10);
    for (const Alert::Choice& choice : alert.choices.empty() ? acknowledge : alert.choices) {
        // Captures the action by value, because the choice may be gone by the time of the press.
        // It is stored before closing, or the closing could deliver the cancel action instead.
        append(buttons, buttonFor(choice, [answer, close, action = choice.action] {
                   answer->choose(action);
                   close();
               }));
    }
    return vstack({new Label(alert.title, Fonts::system(16, QFont::DemiBold)),
                   alert.message.isEmpty() ? nullptr : new Label(alert.message, Fonts::system(), Tone::muted),
                   Space{12}, buttons},
                  8, padding(24, 22));
}

} // namespace

Alert Alert::confirmation(const QString& title, const QString& message, const QString& confirm,
                          std::function<void()> action)
{
    // Cancel has no action, so leaving the question in any way but the confirm button does
    // nothing.
    return {title, message, {{localized("Cancel"), Role::cancel}, {confirm, Role::destructive, std::move(action)}}};
}

QWidget* Alert::show(QWidget* presenter) const
{
    // The answer and the buttons copy the actions they need, so a temporary Alert can be shown.
    const auto answer = std::make_shared<Answer>(choices);
    if (presenter) {
        auto* sheet = new Sheet(presenter, title, alertWidth);
        sheet->setContent(contentOf(*this, answer, [sheet] { sheet->dismiss(); }));
        // With the presenter as context, Qt drops the connection when the presenter is destroyed,
        // and the action with it.
        QObject::connect(sheet, &Sheet::dismissed, presenter, [answer] { answer->deliver(); });
        sheet->present();
        return sheet;
    }
    auto* window = new AlertWindow(title, answer);
    QWidget* content = boxed(contentOf(*this, answer, [window] { window->close(); }));
    window->setContent(content);
    // A wide row of buttons widens the window: a hint of 460 wins over 420. The height is then
    // taken for that width, since the text wraps.
    const int width = std::max(alertWidth, content->minimumSizeHint().width());
    window->setFixedSize(width, content->heightForWidth(width));
    window->present();
    return window;
}

} // namespace tolvane
