/*
 * Puts a C++ owner around the flat echo canceller handle. makeFrames() creates the handle and
 * moves it into a Frames object, which frees it when destroyed.
 */
#include "TolvaneAEC/WebRTCEchoCanceller.h"

#include "TolvaneAEC/tolvane_aec.h"
#include "TolvanePlatform/Base/Owned.h"

namespace tolvane {
namespace {

using Handle = Owned<tolvane_aec, tolvane_aec_destroy>;

class Frames final : public EchoFrames {
public:
    explicit Frames(Handle handle) : m_handle(std::move(handle)) {}

    [[nodiscard]] int frameLength() const override { return tolvane_aec_frame_length(m_handle.get()); }

    bool process(std::span<const qint16> far, std::span<qint16> near) override
    {
        // The flat function gets bare pointers and takes a whole frame from both, so spans of
        // another length are refused before the call. At 16000 Hz both must hold 160 samples.
        return std::ssize(far) == frameLength() && std::ssize(near) == frameLength() &&
               tolvane_aec_process(m_handle.get(), far.data(), near.data()) == 0;
    }

private:
    Handle m_handle;
};

} // namespace

std::unique_ptr<EchoFrames> WebRTCEchoCanceller::makeFrames(int sampleRate) const
{
    Handle handle(tolvane_aec_create(sampleRate));
    return handle ? std::make_unique<Frames>(std::move(handle)) : nullptr;
}

} // namespace tolvane
