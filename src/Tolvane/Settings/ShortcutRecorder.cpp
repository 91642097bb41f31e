/*
 * Lets the user replace a shortcut by pressing the new one. A click on the key calls `toggle`, and
 * `start` then puts an event filter on the whole application, so that keys arrive whichever widget
 * has the focus. `handle` passes them to a `ShortcutRecording`, which decides whether to go on,
 * refuse, cancel or finish. `m_recording` has a value exactly while a recording runs, and the
 * key's face follows it through `showFace`.
 */
#include "Tolvane/Settings/ShortcutRecorder.h"

#include "Tolvane/Design/Kit.h"
#include "Tolvane/State/AppState.h"
#include "TolvanePlatform/Desktop/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStackedLayout>

namespace tolvane {

/// The face of the recorder: a key at rest, a lit lamp and "press" while it records.
class RecorderKey : public Control {
    Q_OBJECT

public:
    // The key has two faces in one stack: index 0 is the key at rest, index 1 the one for
    // recording. The current index also serves as the record of which state is shown.
    RecorderKey(const Shortcut& shortcut, Action action)
        : Control({}, std::move(action)), m_keycap(new Keycap({}, {})), m_lamp(new LED(skinOf(this).ink, true, 6)),
          m_faces(new QStackedLayout)
    {
        setFocusPolicy(Qt::StrongFocus);
        setToolTip(localized("Click, then press the key you want to hold"));
        auto* listening =
            vstack({Stretch{}, hstack({m_lamp, new Label(localized("press"), Fonts::system(13)), Stretch{}}, 4),
                    new Label(localized("esc cancels"), Fonts::monospaced(9), Tone::muted), Stretch{}},
                   4, padding(recordingMargin, 0));
        for (QWidget* face : {static_cast<QWidget*>(m_keycap), boxed(listening)}) {
            // A click must reach the control itself and not end at the labels on top of it.
            face->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_faces->addWidget(face);
        }
        setLayout(m_faces);
        showShortcut(shortcut);
    }

    void showShortcut(const Shortcut& shortcut)
    {
        m_keycap->setKey(shortcut.symbol(), shortcut.caption());
        // Key names are words here, and several of them would not fit on a key of the usual width.
        m_keycap->setFixedSize(m_keycap->fittingSize());
        // While recording, the size belongs to the other face. `setRecording(false)` applies the
        // new size of the keycap afterwards.
        if (m_faces->currentIndex() == 0)
            setFixedSize(m_keycap->size());
        setText(localized("Shortcut: %1. Click to record a new one.").arg(shortcut.displayName()));
    }

    void setRecording(bool recording)
    {
        m_faces->setCurrentIndex(recording ? 1 : 0);
        // The recording face is 86 + 2 * 8 = 102 wide and 44 high, whatever the shortcut. At rest
        // the control is as large as its keycap.
        setFixedSize(recording ? QSize(recordingWidth + 2 * recordingMargin, faceHeight) : m_keycap->size());
        redraw();
    }

    [[nodiscard]] QSize sizeHint() const override { return size(); }

protected:
    bool event(QEvent* event) override
    {
        // The lamp was given its colour as a plain value, so it has to be told when the skin
        // changes.
        if (mayChangeSkin(event))
            m_lamp->setColor(skinOf(this).ink);
        return Control::event(event);
    }

    void draw(QPainter& painter) override
    {
        // At rest the keycap paints itself, and only the focus ring is left to draw.
        if (m_faces->currentIndex() == 0) {
            drawFocus(painter, rect(), 8);
            return;
        }
        const Skin skin = skinOf(this);
        constexpr double outline = 1.5;
        // Moved in by half the line's width, 0.75, so that a line centred on this edge stays
        // inside the widget.
        const QRectF face = QRectF(rect()).adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2);
        paintFill(painter, rect(), cornerRadius, skin.isGlass ? QColor(255, 255, 255, 51) : QColor(Qt::white));
        paintBorder(painter, face, cornerRadius, skin.ink, outline);
        drawFocus(painter, rect(), cornerRadius);
    }

private:
    static constexpr int recordingWidth = 86;
    static constexpr int recordingMargin = 8;
    static constexpr int faceHeight = 44;
    static constexpr double cornerRadius = 8;

    Keycap* m_keycap;
    LED* m_lamp;
    QStackedLayout* m_faces;
};

ShortcutRecorder::ShortcutRecorder(AppState& state, const Shortcut& shortcut)
    : m_state(state), m_shortcut(shortcut), m_key(new RecorderKey(shortcut, [this] { toggle(); })),
      m_problem(new Label({}, Fonts::system(11), Tone::error))
{
    m_problem->hide();
    setLayout(vstack({Aligned{m_key, Qt::AlignRight}, Aligned{m_problem, Qt::AlignRight}}, 6));
    // Gives the key its first fixed size, that of the keycap.
    m_key->setRecording(false);
}

ShortcutRecorder::~ShortcutRecorder()
{
    // Whoever stood aside for the recording has to hear that it is over, even if the recorder goes
    // away in the middle of it.
    if (isRecording())
        stop();
}

void ShortcutRecorder::setShortcut(const Shortcut& shortcut)
{
    m_shortcut = shortcut;
    m_key->showShortcut(shortcut);
}

// Installed on the application, so it sees the events of every object while a recording runs.
// Returning true ends an event here. Mouse events pass, which is how a second click on the key can
// stop the recording.
bool ShortcutRecorder::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // So that no shortcut of the program fires, and the key arrives as a press.
        event->accept();
        return true;
    case QEvent::KeyPress: handle(*static_cast<QKeyEvent*>(event)); return true;
    case QEvent::KeyRelease: {
        // Only modifiers that change are ours; other releases reach the program as usual.
        const KeyEvent key = WindowKeys::event(*static_cast<QKeyEvent*>(event));
        if (key.kind != KeyEvent::Kind::flagsChanged)
            return QWidget::eventFilter(watched, event);
        handle(*static_cast<QKeyEvent*>(event));
        return true;
    }
    default: return QWidget::eventFilter(watched, event);
    }
}

void ShortcutRecorder::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A recorder that no one sees must not go on taking the keys.
    stop();
}

void ShortcutRecorder::toggle()
{
    if (isRecording())
        stop();
    else
        start();
}

void ShortcutRecorder::start()
{
    m_problem->setTextOrHide({});
    m_recording.emplace();
    Q_EMIT m_state.shortcutRecording(true);
    // From here on, every key press in the program goes through `eventFilter`.
    qApp->installEventFilter(this);
    showFace();
}

void ShortcutRecorder::stop()
{
    qApp->removeEventFilter(this);
    // Reset before `showFace`, which asks `isRecording` to choose the face.
    m_recording.reset();
    Q_EMIT m_state.shortcutRecording(false);
    showFace();
}

void ShortcutRecorder::handle(const QKeyEvent& key)
{
    if (!m_recording)
        return;
    using enum ShortcutRecording::Outcome;
    // A copy, so the answer is still valid after `stop` has destroyed the recording.
    const auto answer = m_recording->handle(WindowKeys::event(key), WindowKeys::characters(key));
    switch (answer.outcome) {
    case goesOn: return;
    // The recording goes on, and the next key is judged anew.
    case refused: m_problem->setTextOrHide(ShortcutRecording::refusalHint()); return;
    case cancelled: stop(); return;
    case recorded:
        // Before `stop`, whose return to the resting face takes over the size of the new keycap.
        setShortcut(*answer.shortcut);
        stop();
        // Last, so that a receiver finds the recorder at rest with the new shortcut. `this->` is
        // needed because `using enum` above makes plain `recorded` an enumerator.
        Q_EMIT this->recorded(*answer.shortcut);
        return;
    }
}

void ShortcutRecorder::showFace()
{
    m_key->setRecording(isRecording());
}

} // namespace tolvane

#include "ShortcutRecorder.moc"
