// Plays the application behind a phone keyboard: announces a session in the given folder, and finishes it when the
// keyboard says stop.

#include "TolvaneCore/Typing/Session/KeyboardSessionStore.h"
#include "TolvaneCore/Typing/Session/KeyboardSignal.h"

#include <QCoreApplication>

using namespace tolvane;

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const KeyboardSessionStore store(QCoreApplication::arguments().value(1));
    const auto stop = KeyboardSignal::observe(KeyboardSignal::stop, [&] {
        KeyboardSessionState state = store.read();
        state.phase = KeyboardSessionState::Phase::done;
        state.final = state.partial.toUpper();
        store.write(state);
        KeyboardSignal::post(KeyboardSignal::update);
        QCoreApplication::quit();
    });
    store.write({.phase = KeyboardSessionState::Phase::ready});
    KeyboardSignal::post(KeyboardSignal::update);
    return QCoreApplication::exec();
}
