/*
 * Stands in for a real system with values that the caller sets: each frame adds a fixed step to
 * the clock, events come from a queue, and sound is rendered only when Listen pulls it.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/audio/Mixer.h"
#include "engine/platform/headless/OffscreenGraphics.h"
#include "engine/platform/native/DriverThread.h"
#include "engine/storage/FilePreferenceStorage.h"

namespace {

class MemoryPreferenceStorage final : public PreferenceStorage {
public:
    // Refers to the platform's StoredPreferences, so the text outlasts this object, and the
    // platform has to outlive it.
    explicit MemoryPreferenceStorage(std::optional<std::string>& text) : _text(text) {}

    std::optional<std::string> Read() override { return _text; }
    void Write(std::string_view text) override { _text = text; }

    std::string KeepAside() override
    {
        _text.reset();
        return "memory";
    }

    std::string KeepCopy() override { return "memory"; }

private:
    std::optional<std::string>& _text;
};

} // namespace

void HeadlessPlatform::SetSize(int width, int height)
{
    Device.Width = width;
    Device.Height = height;
}

std::vector<float> HeadlessPlatform::Listen(double seconds)
{
    // At 44100 frames a second, half a second makes 22050 frames and 44100 floats. Without a mixer
    // they stay zero, which is silence.
    const int frames = static_cast<int>(seconds * Mixer::SampleRate);
    std::vector<float> stereo(frames * 2);
    if (_mixer)
        _mixer->Render(stereo.data(), frames);
    return stereo;
}

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& events)
{
    events.insert(events.end(), _events.begin(), _events.end());
    _events.clear();
}

double HeadlessPlatform::TakeFrameSeconds()
{
    // UnixTime adds this sum in whole seconds, so 1.5 seconds of frames move the calendar by 1.
    _elapsed += Device.FrameSeconds;
    return Device.FrameSeconds;
}

HeadlessPlatform::HeadlessPlatform(HeadlessDevice device) : Device(std::move(device))
{
    ChooseDriverThreads();
}

int HeadlessPlatform::UseGraphics()
{
    return OffscreenGraphics::Use(Device.Width, Device.Height);
}

void HeadlessPlatform::Present()
{
    // One drawn frame settles the request, however often it was made.
    _pictureRequested = false;
    ++_pictureCount;
}

std::unique_ptr<PreferenceStorage> HeadlessPlatform::OpenPreferenceStorage()
{
    if (Device.DataDirectory.empty())
        return std::make_unique<MemoryPreferenceStorage>(StoredPreferences);
    return std::make_unique<FilePreferenceStorage>(Device.DataDirectory);
}
