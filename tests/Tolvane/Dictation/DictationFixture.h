#pragma once

#include "Tolvane/Dictation/DictationController.h"
#include "Tolvane/Dictation/OverlayController.h"
#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Base/Background.h"
#include "support/Audio/FakeCapture.h"
#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"
#include "support/Desktop/PrivateDesktop.h"
#include "support/Diagnostics/RecordedDiagnostics.h"
#include "support/Input/FakeDesktop.h"
#include "support/Services/SyntheticSpeech.h"
#include "support/StandIns/StandIns.h"

#include <QWidget>

namespace tolvane {

/// A started controller over a signed-in account, with an editor in front.
class DictationFixture : public testing::Test {
protected:
    using Status = TolvaneStatus::Kind;

    struct Keyring {
        bool signedIn = true;
        /// Left paused, so that the controller starts before the keys are known.
        bool paused = false;
        /// Not started, as when the program starts ahead of the desktop's keyring.
        bool running = true;
        /// Locked, as when its unlock prompt was dismissed.
        bool locked = false;
    };

    static constexpr qint64 dictationKey = 61;
    static constexpr qint64 commandKey = 54;
    static constexpr qint64 letterA = 0;

    DictationFixture() : DictationFixture(Keyring{}) {}
    explicit DictationFixture(Keyring keyring) : session(keyring)
    {
        EXPECT_TRUE(keyring.paused || waitFor([&] { return !state.readingKeys(); }));
        QObject::connect(&state, &AppState::settingsChanged, &controller, &DictationController::rebuild);
        state.editSettings([](TolvaneSettings& settings) { settings.languageCodes = QStringList{"en"}; });
        services.setSpeech("see you tomorrow");
        controller.start();
    }

    /// Work that still runs uses the clock.
    ~DictationFixture() override
    {
        // A test that failed early may have left it paused, and a read of the keys waiting.
        if (session.keyringRuns()) {
            EXPECT_NO_THROW(session.resumeKeyring());
        }
        EXPECT_TRUE(stopBackgroundWork(30s));
    }

    void press(qint64 key)
    {
        desktop.keyboard->press(key);
        processEvents();
    }

    void release(qint64 key)
    {
        desktop.keyboard->release(key);
        processEvents();
    }

    void speak(Seconds duration = 1s)
    {
        microphone->play(syntheticSpeechPCM(duration));
        processEvents();
        clock.advance(duration);
    }

    void tap(qint64 key)
    {
        press(key);
        clock.advance(0.1s);
        release(key);
    }

    /// Returns while the take is being written.
    void holdAndSpeak(qint64 key)
    {
        press(key);
        speak();
        release(key);
    }

    void awaitWriting()
    {
        EXPECT_TRUE(waitFor([&] { return status() != Status::processing; }));
    }

    void dictate(qint64 key = dictationKey)
    {
        holdAndSpeak(key);
        awaitWriting();
    }

    [[nodiscard]] Status status() const { return state.status().kind; }
    [[nodiscard]] bool pillIsShown() const { return overlay.panel() && overlay.panel()->isVisible(); }

    /// Such as "dictation_finish failed dictation.no_text".
    [[nodiscard]] QStringList actions() const
    {
        QStringList lines;
        for (const auto& each : diagnostics.actions()) {
            const QString line = rawValue(each.action) + ' ' + rawValue(each.result);
            lines.append(each.code ? line + ' ' + each.code->text() : line);
        }
        return lines;
    }

    struct Session : PrivateDesktop {
        explicit Session(Keyring keyring)
        {
            if (!keyring.running)
                return;
            startKeyring();
            if (keyring.signedIn) {
                EXPECT_TRUE(KeychainKeyStore("com.tolvane.mac").setSessionToken(AccountStandIn::sessionToken));
            }
            if (keyring.locked)
                lockKeyring();
            if (keyring.paused)
                pauseKeyring();
        }
    };

    Session session;
    StandIns services;
    RecordedDiagnostics diagnostics;
    TestClock clock;
    FakeDesktop desktop{clock};
    AppState state{clock};
    OverlayController overlay{state};
    FakeCapture* const microphone = new FakeCapture;
    DictationController controller{state, overlay, desktop.access(), std::unique_ptr<CaptureSource>(microphone)};
};

} // namespace tolvane
