/*
 * Does the file work behind the typed `load` and `save` templates, which pass their decoding and
 * encoding in as callbacks. Errors of type `Error` are caught and logged here. A set of paths
 * shared by the whole process links the two: a failed load marks its file, and the next save moves
 * a marked file aside before putting the new one in its place.
 */
#include "TolvaneCore/Storage/JSONFile.h"

#include "TolvaneCore/Storage/Log.h"
#include "TolvanePlatform/Base/AtomicFile.h"
#include "TolvanePlatform/Base/Files.h"

#include <mutex>
#include <set>

namespace tolvane::JSONFile {
namespace {

/// The files whose last load failed. Remembered rather than checked again on saving: a store that started empty
/// must not replace its file even when that has since been repaired.
class FailedLoads {
public:
    static FailedLoads& shared()
    {
        // Never destroyed, so a save during program exit can still use it.
        static auto* const loads = new FailedLoads;
        return *loads;
    }

    void set(const QString& path, bool failed)
    {
        const std::scoped_lock lock(m_mutex);
        if (failed)
            m_paths.insert(path);
        else
            m_paths.erase(path);
    }

    bool contains(const QString& path)
    {
        const std::scoped_lock lock(m_mutex);
        return m_paths.contains(path);
    }

private:
    std::mutex m_mutex;
    std::set<QString> m_paths;
};

} // namespace

void keepAside(const QString& path)
{
    QString copy = path + ".unreadable";
    for (int number = 2; Files::exists(copy); ++number)
        copy = path + ".unreadable-" + QString::number(number);
    Files::move(path, copy);
}

void detail::load(const QString& path, const std::function<void(const QByteArray&)>& decode)
{
    // A missing file is no failure, so it sets no mark and logs nothing.
    if (Files::isAbsent(path))
        return;
    try {
        decode(Files::read(path));
        FailedLoads::shared().set(path, false);
    } catch (const Error& error) {
        FailedLoads::shared().set(path, true);
        Log::app.error("Skipped %1: %2", Files::name(path), error.description());
    }
}

bool detail::save(const QString& path, const std::function<QByteArray()>& encode)
{
    try {
        // Encoding comes before the file is opened, so a record that can't be encoded leaves the
        // disk untouched.
        const QByteArray bytes = encode();
        AtomicFile file(path);
        file.write(bytes);
        file.flush();
        // The old file is moved only once the new bytes are written and flushed, so a failure up
        // to then leaves it in place.
        if (FailedLoads::shared().contains(path) && Files::exists(path))
            keepAside(path);
        file.commit();
        // Without this, the next save would set aside the good file just written.
        FailedLoads::shared().set(path, false);
        return true;
    } catch (const Error& error) {
        Log::app.error("Could not save %1: %2", Files::name(path), error.description());
        return false;
    }
}

} // namespace tolvane::JSONFile
