#include "support/Application/Application.h"
#include "support/Targets/Mousepad.h"

namespace tolvane {
namespace {

const QString sentence = "We meet at the studio on Friday.";

TEST(RealDictation, HoldAndReleaseTypesIntoTheEditor)
{
    Application app;
    app.launch();
    const Mousepad editor;

    app.keys->down(ScanCode::rightAlt);
    app.speak(sentence);
    app.savePicture("dictating");
    EXPECT_TRUE(editor.isActive());
    app.keys->up(ScanCode::rightAlt);

    EXPECT_TRUE(waitFor([&] { return editor.text() == sentence; })) << editor.text();
    ASSERT_TRUE(waitFor([] { return !Application::history().empty(); }));
    EXPECT_EQ(Application::history().front().cleaned, sentence);
    EXPECT_THAT(app.tray->menu(), testing::Contains(sentence));
    EXPECT_EQ(app.quit(), 0);
}

} // namespace
} // namespace tolvane
