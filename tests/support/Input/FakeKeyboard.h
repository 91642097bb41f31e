#pragma once

#include "TolvanePlatform/Base/Clock.h"
#include "TolvanePlatform/Desktop/Input/Keyboard.h"

#include <mutex>

namespace tolvane {

/// A keyboard that a test types on. Set the public fields before the code under test runs.
class FakeKeyboard final : public Keyboard {
public:
    explicit FakeKeyboard(Clock& clock) : m_clock(clock) {}

    /// These take a virtual key code and `KeyFlags`, and deliver the event before they return.
    void press(qint64 keyCode, quint64 modifiers = 0);
    void release(qint64 keyCode, quint64 modifiers = 0);

    [[nodiscard]] std::vector<Chord> posted() const;

    bool canObserve() const override { return isObservable; }
    bool canPost() const override { return isPostable; }
    bool startObserving(Observer observer) override;
    void stopObserving() override { m_observer = nullptr; }
    bool claim(const Claim& claim) override;
    void post(Chord chord) override;

    bool isObservable = true;
    bool isPostable = true;
    bool grantsClaims = true;
    /// What the front application does with a chord.
    std::function<void(Chord)> onPost;
    Claim claimed;

private:
    void deliver(qint64 keyCode, bool isDown, quint64 modifiers);

    Clock& m_clock;
    Observer m_observer;
    mutable std::mutex m_mutex;
    std::vector<Chord> m_posted;
};

} // namespace tolvane
