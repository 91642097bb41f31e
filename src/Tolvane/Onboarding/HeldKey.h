#pragma once

#include "TolvanePlatform/Base/Timer.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <memory>

namespace tolvane {

/// Keeps a button down for as long as Space is held on it.
///
/// X repeats a held key as pairs of release and press. Qt knows such a release for a repeat only when the press
/// has already arrived with it, which on a busy machine it may not have, and the button would be let go in the middle
/// of a hold. So a release counts once no press has followed it for a moment.
class HeldKey : public QObject {
public:
    static constexpr Seconds patience = 0.2s;

    explicit HeldKey(QAbstractButton* button, Clock& clock = Clock::system());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void letGo();

    QAbstractButton* m_button;
    Timer m_release;
    std::unique_ptr<QEvent> m_pending;
};

} // namespace tolvane
