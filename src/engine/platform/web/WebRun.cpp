/*
 * Passes the page's calls to the platform and the engine. The screen should be set before Start,
 * so that the game finds its size, and RunFrame needs an engine, so Start must have returned true.
 */
#include "engine/platform/web/WebRun.h"

#include "engine/base/Log.h"
#include "engine/platform/web/WebLateFiles.h"
#include "engine/platform/web/WebProgram.h"

void WebRun::SetScreen(int width, int height, float safeLeft, float safeBottom, float safeRight, float safeTop)
{
    _platform->SetScreen(width, height, Rectangle::FromCorners({safeLeft, safeBottom}, {safeRight, safeTop}));
}

bool WebRun::Start(const std::string& contentFolder)
{
    CallLogged([&] {
        // Set before the game starts, so that its first loads can already ask for late files.
        Resources::SetLateFiles(std::make_shared<WebLateFiles>());
        _engine = WebProgram::StartGame(_platform, contentFolder);
    });
    return _engine != nullptr;
}

void WebRun::Post(PlatformEvent::Kind kind, int id, float x, float y)
{
    _platform->Post({kind, id, {x, y}});
}

void WebRun::RunFrame(double seconds)
{
    // Added first, so that this frame can take it.
    _platform->AddTime(seconds);
    CallLogged([this] { _engine->RunFrame(); });
}

emscripten::val WebRun::RenderAudio(int frames)
{
    const std::span<const float> samples = _platform->RenderAudio(frames);
    // A view of the platform's own buffer, not a copy: the script must use it before the next
    // call.
    return emscripten::val(emscripten::typed_memory_view(samples.size(), samples.data()));
}
