#pragma once

#include "support/Base/Program.h"

#include <memory>
#include <vector>

namespace tolvane {

/// A real desktop for one test, inside its sandbox. It starts as a bare session bus, and the test starts what else
/// it needs. This process and its children find all of it through the environment.
/// Each step returns once its service answers, and throws when it does not.
class PrivateDesktop {
public:
    /// The sink whose sound the microphone hears, that microphone, and the default output.
    static constexpr auto voiceSink = "voice";
    static constexpr auto microphone = "microphone";
    static constexpr auto speakers = "speakers";

    PrivateDesktop();
    ~PrivateDesktop();

    /// An X server with a window manager.
    void startDisplay();
    void startCompositor();
    void startTray();
    void startAccessibility();
    void startKeyring();
    void startSound();

    void stopKeyring();
    void stopSound();

    /// The keyring answers nothing, as while it waits to be unlocked, until it is resumed. What it was asked
    /// meanwhile is answered then.
    void pauseKeyring();
    void resumeKeyring();
    /// Locks its collection. No prompt can unlock it here, so every read and change is refused.
    void lockKeyring() const;
    /// Whether it has been started and not stopped since, paused or not.
    [[nodiscard]] bool keyringRuns() const;

    /// Plays a sound file into `sink`; `wait()` on the result to hear it out.
    [[nodiscard]] std::unique_ptr<Program> play(const QString& file, const QString& sink = voiceSink) const;

    /// Saves the whole screen as a PNG.
    void screenshot(const QString& file) const;

private:
    Program& launch(const QString& program, const QStringList& arguments = {});
    void stop(const QString& program);
    void signal(const QString& program, int signal) const;
    [[nodiscard]] bool runs(const QString& program) const;

    std::vector<std::unique_ptr<Program>> m_services;
};

/// Speaks `text` into a new WAV file in the sandbox, and returns its path.
[[nodiscard]] QString synthesizeSpeech(const QString& text, const QString& voice = "en");

} // namespace tolvane
