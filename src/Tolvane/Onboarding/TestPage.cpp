#include "Tolvane/Onboarding/TestPage.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/Onboarding/FirstTest.h"
#include "Tolvane/Onboarding/HeldKey.h"
#include "Tolvane/Onboarding/IntroPages.h"

#include <QMouseEvent>
#include <QStackedLayout>

namespace tolvane {
namespace {

constexpr int pageSpacing = 12;
constexpr int buttonDiameter = 120;

} // namespace

TestPage::TestPage(FirstTest& test)
    : m_test(test), m_button(new GlassRecordButton(buttonDiameter, localized("Hold to talk"))),
      m_label(new Label({}, Fonts::system(12), Tone::muted)), m_result(new Label({}, Fonts::system(14)))
{
    connect(m_button, &QAbstractButton::pressed, &test, &FirstTest::press);
    connect(m_button, &QAbstractButton::released, &test, &FirstTest::release);
    m_button->installEventFilter(this);
    new HeldKey(m_button);

    m_result->setSelectable();
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_result->setFocusPolicy(Qt::StrongFocus);
    m_result->setAccessibleName(localized("Test result"));
    m_result->setWordWrap(true);
    m_result->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* scroller = new ScrollArea(vstack({m_result, Stretch{}}, 0, padding(12)));
    // The text takes the keyboard itself, for selecting and copying.
    scroller->setFocusPolicy(Qt::NoFocus);
    // The card keeps to the room left under the button, however long the text; the text scrolls inside it.
    auto* results = new InstrumentCard(vstack({scroller}, 0));
    // Space holds the button as soon as the page shows.
    setFocusProxy(m_button);

    QVBoxLayout* buttonColumn = vstack({Aligned{m_button, Qt::AlignHCenter}, Aligned{m_label, Qt::AlignHCenter}}, 6);
    setLayout(vstack({pageTitle(localized("Say something")),
                      new Label(localized("Hold the button, say a sentence, let go"), Fonts::system(15)), makeDisplay(),
                      buttonColumn, Stretched{results}},
                     pageSpacing));

    connect(&test, &FirstTest::changed, this, &TestPage::refresh);
    connect(&test, &FirstTest::levelsChanged, this, [this] { m_wave->setLevels(m_test.levels()); });
    m_wave->setLevels(test.levels());
    refresh();
}

QWidget* TestPage::makeDisplay()
{
    m_wave = new GlassWave;
    m_wave->setFixedHeight(38);
    m_word = new DotMatrixText({}, Qt::white, {.dot = 2.6, .gap = 0.9, .showUnlit = true});
    auto* shown = new QStackedLayout;
    shown->addWidget(m_word);
    shown->addWidget(m_wave);
    auto* display = new GlassDisplay(14, hstack({Stretched{boxed(shown)}}, 0));
    display->setFixedHeight(52);
    return new GlassSurface(20, vstack({display}, 0, padding(7)));
}

bool TestPage::eventFilter(QObject* watched, QEvent* event)
{
    // A press whose take could not start tries again as the pointer moves, so a fixed microphone needs no new press.
    if (watched == m_button && event->type() == QEvent::MouseMove &&
        (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) && m_button->isDown())
        m_test.press();
    return QWidget::eventFilter(watched, event);
}

void TestPage::refresh()
{
    using Phase = GlassRecordButton::Phase;
    const Phase phase = m_test.isRecording() ? Phase::recording : m_test.isFinishing() ? Phase::writing : Phase::idle;
    const QString label = phase == Phase::recording ? localized("Let go when you're done") : localized("Hold to talk");
    // The button gives up the keyboard while it is disabled for the writing; the next take needs it back.
    const bool wasWriting = m_button->phase() == Phase::writing;
    m_button->setPhase(phase);
    if (wasWriting && phase == Phase::idle && isVisible())
        m_button->setFocus();
    m_button->setText(label);
    m_label->setText(label);

    auto* shown = static_cast<QStackedLayout*>(m_word->parentWidget()->layout());
    shown->setCurrentWidget(m_test.isRecording() ? static_cast<QWidget*>(m_wave) : m_word);
    m_word->setText(m_test.text().isEmpty() ? localized("ready") : localized("done"));
    m_result->setText(m_test.text());
}

} // namespace tolvane
