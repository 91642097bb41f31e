#include "TolvaneCore/Insertion/PasteboardLoan.h"

namespace tolvane {

PasteboardLoan::PasteboardLoan(std::shared_ptr<Pasteboard> pasteboard, Clock& clock)
    : m_pasteboard(std::move(pasteboard)), m_clock(clock)
{}

PasteboardLoan::~PasteboardLoan()
{
    giveBack();
}

void PasteboardLoan::begin()
{
    m_delayedReturn = {};
    if (m_saved && m_ourChange == m_pasteboard->changeCount())
        return;
    m_saved = m_pasteboard->snapshot();
    m_ourChange.reset();
}

void PasteboardLoan::adoptContents()
{
    m_delayedReturn = {};
    m_ourChange = m_pasteboard->changeCount();
}

void PasteboardLoan::giveBack()
{
    m_delayedReturn = {};
    restore();
}

void PasteboardLoan::giveBackAfter(Seconds delay, std::function<void()> awaitReader)
{
    m_delayedReturn = {};
    m_delayedReturn = std::jthread(
        [this, end = m_clock.uptime() + delay, awaitReader = std::move(awaitReader)](const std::stop_token& stop) {
            if (!m_clock.waitUntil(end, stop))
                return;
            awaitReader();
            restore();
        });
}

void PasteboardLoan::abandon()
{
    m_delayedReturn = {};
    m_saved.reset();
}

void PasteboardLoan::restore()
{
    if (const auto saved = std::exchange(m_saved, std::nullopt); saved && m_ourChange == m_pasteboard->changeCount())
        m_pasteboard->write(*saved);
}

} // namespace tolvane
