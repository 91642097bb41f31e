// record-track FOLDER: records the microphone as the track "me" until killed, and prints the seconds stored so far.

#include "TolvaneCore/Audio/AudioCapture.h"
#include "TolvaneCore/Audio/TrackRecorder.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace tolvane;

    const QCoreApplication application(argc, argv);
    TrackRecorder track(QCoreApplication::arguments().value(1), "me", 1s);
    AudioCapture microphone;
    microphone.onChunk = [&](const QByteArray& chunk) {
        track.append(chunk);
        std::cout << track.seconds().count() << '\n' << std::flush;
    };
    microphone.start(std::nullopt);
    return QCoreApplication::exec();
}
