/*
 * Sets up the settings page in a window of fixed size, over a private keyring and with a clock
 * that tests move. Key events go straight to the widget that has the focus, and what the page asks
 * of the application is collected in `recording` and `onboardingRequests`. The state has finished
 * its first reading of the keyring before a test begins.
 */
#pragma once

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Settings/SettingsView.h"
#include "TolvanePlatform/Base/Background.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/StandIns/StandIns.h"
#include "support/Targets/UserKeys.h"
#include "support/Widgets/Widgets.h"

#include <QApplication>
#include <QKeyEvent>

namespace tolvane {

/// The settings page over a real application state, a keyring and the stand-ins of the services.
class SettingsFixture : public testing::Test {
protected:
    SettingsFixture()
    {
        // Forced for the whole process, so the destructor has to lift it again for later tests.
        DisplayOptions::force(DisplayOptions{.reduceMotion = true});
        EXPECT_TRUE(waitFor([&] { return !state.readingKeys(); }));
        QObject::connect(&state, &AppState::shortcutRecording, &window,
                         [this](bool listening) { recording.push_back(listening); });
        // The layout hands `view` over to the window, which deletes it.
        window.setLayout(vstack({view}, 0));
        window.resize(900, 700);
        setSkin(&window, Skin::glass());
    }

    ~SettingsFixture() override
    {
        // Comes before the members are destroyed, as running work may still use them.
        stopBackgroundWork(30s);
        DisplayOptions::force(std::nullopt);
    }

    void open() { Widgets::show(window); }

    bool shows(const QString& name) { return Widgets::shows(window, name); }
    void click(const QString& name) { Widgets::click(window, name); }
    void type(const QString& name, const QString& text) { Widgets::type(window, name, text); }

    /// A key as the X server reports it: by its place on the keyboard.
    void key(QEvent::Type type, int qtKey, ScanCode scanCode, Qt::KeyboardModifiers modifiers = {},
             const QString& text = {})
    {
        QKeyEvent event(type, qtKey, modifiers, quint32(scanCode), 0, 0, text);
        QWidget* focus = QApplication::focusWidget();
        QApplication::sendEvent(focus ? focus : &window, &event);
        processEvents();
    }

    void tap(int qtKey, ScanCode scanCode, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
    {
        key(QEvent::KeyPress, qtKey, scanCode, modifiers, text);
        key(QEvent::KeyRelease, qtKey, scanCode, modifiers, text);
    }

    // A struct whose constructor starts the keyring, because `state` is a later member and reads
    // the keys as soon as it is made.
    struct Keyring {
        Keyring() { desktop.startKeyring(); }
        PrivateDesktop desktop;
    } keyring;
    const KeychainKeyStore keys{"com.tolvane.mac"};
    StandIns services;
    TestClock clock;
    AppState state{clock};
    // Before the window, whose recorders tell of their end as they go.
    std::vector<bool> recording;
    int onboardingRequests = 0;
    QWidget window;
    SettingsView* view = new SettingsView(
        state, [this] { ++onboardingRequests; }, new Label("Page title"));
};

} // namespace tolvane
