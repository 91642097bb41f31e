#pragma once

#include "Tolvane/Design/Paint/AnimatedValue.h"
#include "Tolvane/Dictation/PillFace.h"

#include <QWidget>

namespace tolvane {

class DotMatrixText;
class GlassWave;
class Label;
class LED;
class PillShell;

/// Shows the state's `PillFace` in a capsule at its bottom centre, and is transparent around it. It follows the
/// state and the time only while it is shown.
class PillView : public QWidget {
public:
    explicit PillView(const AppState& state);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    [[nodiscard]] QWidget* makeMainRow();
    void refreshOnEachBeat();
    void refresh();
    void showContent(const PillFace& face);
    void showCaption(const std::optional<QString>& caption);
    void showLevels();
    void placeShell();

    const AppState& m_state;
    PillShell* m_shell;
    LED* m_lamp;
    Label* m_tag;
    DotMatrixText* m_text;
    GlassWave* m_wave;
    Label* m_caption;
    AnimatedValue m_shellHeight;
    Timer m_nextBeat;
};

} // namespace tolvane
