/*
 * Makes small media files with ffmpeg, and puts a shell script named yt-dlp on the PATH in place
 * of the real tool. The script leaves its process id and arguments in files, which is how the test
 * learns from outside what was run and whether it still runs.
 */
#include "support/Import/Recordings.h"

#include "TolvanePlatform/Base/Files.h"
#include "support/Base/Program.h"
#include "support/Base/Sandbox.h"

#include <QFile>

#include <csignal>

namespace tolvane {

QString Recordings::made(const QString& name, Seconds length, Picture picture, Sound sound)
{
    QString path = scratchPath(name);
    Files::makeFolder(Files::parent(path));
    // QString::number ignores the locale, so ffmpeg never sees a decimal comma.
    const QString seconds = QString::number(length.count());
    QStringList arguments{"-v", "error", "-nostdin", "-y"};
    // Tiny frames at 2 a second keep this quick: 3 seconds of picture take 6 frames.
    if (picture == Picture::some)
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << "color=s=32x32:r=2:d=" + seconds;
    if (sound == Sound::tone)
        arguments << "-f"
                  << "lavfi"
                  << "-i"
                  << "sine=f=440:d=" + seconds;
    if (sound == Sound::tone && name.endsWith(".mp4"))
        arguments << "-c:a"
                  << "aac";
    outputOf("ffmpeg", arguments << path);
    return path;
}

QString Recordings::quiet(const QString& name, Seconds length)
{
    QString path = scratchPath(name);
    // Silence at a low sample rate and bit rate keeps even a long recording small.
    outputOf("ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t",
                        QString::number(length.count()), "-c:a", name.endsWith(".mp3") ? "libmp3lame" : "aac", "-b:a",
                        "8k", path});
    return path;
}

YouTubeToolStandIn::YouTubeToolStandIn(const QString& audio, Manner manner) : m_folder(scratchPath("yt-dlp-stand-in"))
{
    Files::remove(m_folder);
    Files::makeFolder(m_folder);
    // The script takes its fifth argument as the output path, so the caller has to pass it in that
    // place.
    const QString out = "$5";
    QString body;
    switch (manner) {
    case Manner::writes: body = "cp '" + audio + "' \"" + out + "\"\n"; break;
    case Manner::writesNothing: body = "touch \"" + out + ".part\"\n"; break;
    case Manner::fails: body = "cp '" + audio + "' \"" + out + ".part\"\nexit 1\n"; break;
    // Sleeping in steps of one second means that a killed shell leaves a sleep behind for a second
    // at most.
    case Manner::hangs: body = "touch \"" + out + ".part\"\nwhile true; do sleep 1; done\n"; break;
    }
    // The body comes last, so both files are written before it copies, fails or hangs.
    const QString script =
        "#!/bin/sh\necho $$ > '" + m_folder + "/pid'\nprintf '%s\\n' \"$@\" > '" + m_folder + "/arguments'\n" + body;
    const QString tool = Files::join(m_folder, "yt-dlp");
    Files::write(tool, script.toUtf8());
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Put in front, so that it is found before an installed tool. Sandbox::reset() restores the
    // old value.
    qputenv("PATH", m_folder.toUtf8() + ':' + qgetenv("PATH"));
}

QStringList YouTubeToolStandIn::arguments() const
{
    const QString file = Files::join(m_folder, "arguments");
    return Files::exists(file) ? QString::fromUtf8(Files::read(file)).split('\n', Qt::SkipEmptyParts) : QStringList();
}

bool YouTubeToolStandIn::hasRun() const
{
    return Files::exists(Files::join(m_folder, "pid"));
}

bool YouTubeToolStandIn::isRunning() const
{
    const QString file = Files::join(m_folder, "pid");
    const int pid = Files::exists(file) ? Files::read(file).trimmed().toInt() : 0;
    // Signal 0 sends nothing and only checks that the process exists. A pid of 0 would address the
    // caller's own process group, so it is ruled out first.
    return pid > 0 && ::kill(pid, 0) == 0;
}

} // namespace tolvane
