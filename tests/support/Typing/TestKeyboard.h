#pragma once

#include "TolvaneCore/Typing/Decoding/TypingEngine.h"
#include "TolvaneCore/Typing/Editing/WordEnder.h"

namespace tolvane {

[[nodiscard]] const KeyGeometry& testGeometry();

/// A tap on the very centre of each character's key, and one without a position where there is no key.
[[nodiscard]] std::vector<Tap> tapsOf(const QString& text);

struct MemoryField : WordField {
    QString before;
    QString after;

    [[nodiscard]] QString textBefore() const override { return before; }
    [[nodiscard]] QString textAfter() const override { return after; }
    void deleteBackward() override;
    void insert(const QString& text) override { before += text; }
};

/// Joins tracker, decoder and ender over a field, as a phone keyboard does.
class TestKeyboard {
public:
    explicit TestKeyboard(TypingEngine engine) : m_engine(std::move(engine)) {}

    /// Presses a key for each character, '\b' being the backspace. Returns the text before the cursor.
    QString type(const QString& keys);

    MemoryField field;
    std::optional<QUuid> fieldID = QUuid::createUuid();
    CorrectionMemory memory;
    TypingContext context;
    /// What the ender reported for each word and each take-back.
    std::vector<WordEnder::Finished> reports;

private:
    void press(const Tap& tap);
    void backspace();
    [[nodiscard]] std::optional<QString> fix();

    TypingEngine m_engine;
    WordTracker m_tracker;
    WordEnder m_ender;
};

} // namespace tolvane
