/*
 * Joins the page's scripts to the game. SetStarter stores how to build the engine, and the scripts
 * then make a Run, whose Start comes back through StartGame. The bindings are registered while the
 * module initialises.
 */
#include "engine/platform/web/WebProgram.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/web/TreeDescription.h"
#include "engine/platform/web/WebRun.h"

#include <emscripten/bind.h>

using emscripten::val;
using EventKind = PlatformEvent::Kind;

namespace {

// Empty until SetStarter is called; calling it before that throws std::bad_function_call.
WebProgram::Starter startGame;

void WriteToConsole(LogLevel level, std::string_view text)
{
    // Whatever is neither Info nor Warning is shown as an error.
    const char* method = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warn" : "error";
    val::global("console").call<void>(method, std::string(text));
}

} // namespace

void WebProgram::SetStarter(Starter starter)
{
    startGame = std::move(starter);
    Log::SetSink(WriteToConsole);
}

std::unique_ptr<Engine> WebProgram::StartGame(std::shared_ptr<Platform> platform, const std::string& contentFolder)
{
    // The starter is kept, not used up, so that a new Run can start the game again.
    return startGame(std::move(platform), contentFolder);
}

EMSCRIPTEN_BINDINGS(WebProgram)
{
    // The quoted names are what scripts use, so changing one here breaks its callers there.
    emscripten::class_<WebRun>("Run")
        .constructor()
        .function("setScreen", &WebRun::SetScreen)
        .function("start", &WebRun::Start)
        .function("post", &WebRun::Post)
        .function("runFrame", &WebRun::RunFrame)
        .function("renderAudio", &WebRun::RenderAudio);

    // An event kind missing from this list cannot be posted by the page under a name.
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

    // Constants are handed over once, when the bindings are registered; the frame rate is a
    // function, so each call asks Screen anew.
    emscripten::constant("mouseId", PlatformEvent::MouseId);
    emscripten::constant("backKey", PlatformEvent::BackKey);
    emscripten::constant("sampleRate", Mixer::SampleRate);
    emscripten::function("targetFrameRate", &Screen::TargetFrameRate);
    emscripten::function("describeTree", &DescribeTree);
}
