#include "Tolvane/Onboarding/HeldKey.h"

#include "support/Base/TestClock.h"
#include "support/Base/Testing.h"

#include <QCoreApplication>
#include <QPushButton>

namespace tolvane {
namespace {

class HeldKeyTest : public testing::Test {
protected:
    HeldKeyTest()
    {
        QObject::connect(&button, &QAbstractButton::pressed, [this] { ++presses; });
        QObject::connect(&button, &QAbstractButton::released, [this] { ++releases; });
    }

    void send(QEvent::Type type, bool isAutoRepeat = false)
    {
        QKeyEvent key(type, Qt::Key_Space, {}, " ", isAutoRepeat);
        QCoreApplication::sendEvent(&button, &key);
    }

    TestClock clock;
    QPushButton button{"Hold"};
    HeldKey held{&button, clock};
    int presses = 0;
    int releases = 0;
};

TEST_F(HeldKeyTest, RepeatsThatLookLikeReleasesKeepTheButtonDown)
{
    send(QEvent::KeyPress);
    // A repeat that Qt took for a release and a new press, as on a busy machine.
    send(QEvent::KeyRelease);
    clock.advance(0.05s);
    send(QEvent::KeyPress);
    // One that it knew for a repeat.
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
    clock.advance(1s);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(button.isDown());

    send(QEvent::KeyRelease);
    clock.advance(HeldKey::patience - 0.01s);
    EXPECT_EQ(releases, 0);
    clock.advance(0.01s);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(button.isDown());
}

} // namespace
} // namespace tolvane
