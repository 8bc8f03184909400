/*
 * Stands between a page that pushes and an engine that pulls: events, time and screen size gather
 * here until they are asked for.
 */
#include "engine/platform/web/WebPlatform.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/platform/web/Host.h"
#include "engine/platform/web/WebPreferenceStorage.h"

#include <utility>

using emscripten::val;

void WebPlatform::SetScreen(int width, int height, const Rectangle& safeArea)
{
    _width = width;
    _height = height;
    _safeArea = safeArea;
}

std::span<const float> WebPlatform::RenderAudio(int frames)
{
    // Two samples to a frame, all zero first, so that the page gets silence while there is no
    // mixer.
    _samples.assign(2 * frames, 0);
    if (_mixer)
        _mixer->Render(_samples.data(), frames);
    return _samples;
}

void WebPlatform::PollEvents(std::vector<PlatformEvent>& events)
{
    // Appended behind what the caller already has, in the order of arrival.
    events.insert(events.end(), _events.begin(), _events.end());
    _events.clear();
}

double WebPlatform::TakeFrameSeconds()
{
    // Taking the time resets it, so each second counts once: 0.01 and 0.02 added give 0.03, then
    // 0.
    return std::exchange(_seconds, 0);
}

std::unique_ptr<PreferenceStorage> WebPlatform::OpenPreferenceStorage()
{
    return std::make_unique<WebPreferenceStorage>();
}

std::string WebPlatform::SystemLanguage() const
{
    return Host()["language"].as<std::string>();
}

// Any other kind of address, such as "javascript:", could run code in the page.
void WebPlatform::OpenUrl(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return Log::Warning("The address {} could not be opened", url);
    // With noopener the new page gets no handle on this window.
    val::global("window").call<void>("open", url, val("_blank"), val("noopener"));
}
