#include "engine/platform/web/WebProgram.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/web/TreeDescription.h"
#include "engine/platform/web/WebLateFiles.h"
#include "engine/platform/web/WebPlatform.h"

#include <emscripten/bind.h>

using emscripten::val;
using EventKind = PlatformEvent::Kind;

namespace {

WebProgram::Starter startGame;

void WriteToConsole(LogLevel level, std::string_view text)
{
    const char* method = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warn" : "error";
    val::global("console").call<void>(method, std::string(text));
}

// One run of the game, as the page's scripts see it.
class Run {
public:
    void SetScreen(int width, int height, float safeLeft, float safeBottom, float safeRight, float safeTop)
    {
        _platform->SetScreen(width, height, Rectangle::FromCorners({safeLeft, safeBottom}, {safeRight, safeTop}));
    }

    bool Start(const std::string& contentFolder)
    {
        CallLogged([&] {
            Resources::SetLateFiles(std::make_shared<WebLateFiles>());
            _engine = startGame(_platform, contentFolder);
        });
        return _engine != nullptr;
    }

    void Post(EventKind kind, int id, float x, float y) { _platform->Post({kind, id, {x, y}}); }

    void RunFrame(double seconds)
    {
        _platform->AddTime(seconds);
        CallLogged([this] { _engine->RunFrame(); });
    }

    val RenderAudio(int frames)
    {
        const std::span<const float> samples = _platform->RenderAudio(frames);
        return val(emscripten::typed_memory_view(samples.size(), samples.data()));
    }

private:
    std::shared_ptr<WebPlatform> _platform = std::make_shared<WebPlatform>();
    std::unique_ptr<Engine> _engine;
};

} // namespace

void WebProgram::SetStarter(Starter starter)
{
    startGame = std::move(starter);
    Log::SetSink(WriteToConsole);
}

EMSCRIPTEN_BINDINGS(WebProgram)
{
    emscripten::class_<Run>("Run")
        .constructor()
        .function("setScreen", &Run::SetScreen)
        .function("start", &Run::Start)
        .function("post", &Run::Post)
        .function("runFrame", &Run::RunFrame)
        .function("renderAudio", &Run::RenderAudio);

    emscripten::enum_<EventKind>("EventKind")
        .value("PointerDown", EventKind::PointerDown)
        .value("PointerMove", EventKind::PointerMove)
        .value("PointerUp", EventKind::PointerUp)
        .value("PointerLost", EventKind::PointerLost)
        .value("Wheel", EventKind::Wheel)
        .value("KeyDown", EventKind::KeyDown)
        .value("KeyUp", EventKind::KeyUp)
        .value("Paused", EventKind::Paused)
        .value("Resumed", EventKind::Resumed)
        .value("FocusLost", EventKind::FocusLost)
        .value("FocusGained", EventKind::FocusGained);

    emscripten::constant("mouseId", PlatformEvent::MouseId);
    emscripten::constant("backKey", PlatformEvent::BackKey);
    emscripten::constant("sampleRate", Mixer::SampleRate);
    emscripten::function("targetFrameRate", &Screen::TargetFrameRate);
    emscripten::function("describeTree", &DescribeTree);
}
