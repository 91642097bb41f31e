/*
 * Serves one X selection as a pasteboard by joining a reader and an owner of the same selection
 * name. Every method holds one mutex for its whole length, so reads, ownership checks and offers
 * on one object never overlap.
 */
#include "TolvanePlatform/Desktop/X11/X11Pasteboard.h"

#include "TolvanePlatform/Desktop/X11/SelectionOwner.h"
#include "TolvanePlatform/Desktop/X11/SelectionReader.h"

namespace tolvane::X11 {
namespace {

class X11Pasteboard final : public Pasteboard {
public:
    explicit X11Pasteboard(const QByteArray& selection) : m_reader(selection), m_owner(selection) {}

    quint64 changeCount() override
    {
        const std::scoped_lock lock(m_mutex);
        return m_reader.changeCount();
    }

    PasteboardSnapshot snapshot() override
    {
        const std::scoped_lock lock(m_mutex);
        return m_reader.read([](const QByteArray&) { return true; });
    }

    std::optional<QString> text() override
    {
        const std::scoped_lock lock(m_mutex);
        // The filter admits only format names that count as text, so other forms are left out of
        // the snapshot before text() picks from it.
        return m_reader.read([](const QByteArray& name) { return PasteboardSnapshot::textFormNames().contains(name); })
            .text();
    }

    bool isHeldBy(const FrontApp& app) override
    {
        const std::scoped_lock lock(m_mutex);
        return m_reader.isOwnedByClientOf(app.window);
    }

    bool write(const PasteboardSnapshot& contents) override
    {
        const std::scoped_lock lock(m_mutex);
        // The offer takes its time from the reader, so both members are used under the one lock.
        return m_owner.offer(contents, m_reader.serverTime());
    }

private:
    std::mutex m_mutex;
    SelectionReader m_reader;
    SelectionOwner m_owner;
};

} // namespace

std::shared_ptr<Pasteboard> openPasteboard(const QByteArray& selection)
{
    return std::make_shared<X11Pasteboard>(selection);
}

} // namespace tolvane::X11
