/*
 * Runs the engine on a desktop platform that has two modes, switched by one flag. While scripted,
 * queued events reach the engine at its next poll and each frame counts as a sixtieth of a second.
 * HandOver clears the flag and lets the engine's own loop go on with real input and time. The
 * window and the engine share the platform, which is how Queue gets events to it.
 */
#include "playtest/Window.h"

#include "engine/Engine.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/native/ProgramFolder.h"
#include "engine/storage/PreferenceStorage.h"

namespace {

constexpr double ScriptedFrameSeconds = 1.0 / 60;

} // namespace

// While the script runs, time is stepped, the person's input is dropped, and frames are not worth drawing.
class Window::ScriptedPlatform final : public DesktopPlatform {
public:
    using DesktopPlatform::DesktopPlatform;

    void PollEvents(std::vector<PlatformEvent>& events) override
    {
        // The base is polled in both modes, so that input made during the script is taken and
        // dropped then.
        std::vector<PlatformEvent> dropped;
        DesktopPlatform::PollEvents(IsScripted ? dropped : events);
        events.insert(events.end(), Script.begin(), Script.end());
        Script.clear();
    }

    double TakeFrameSeconds() override
    {
        const double real = DesktopPlatform::TakeFrameSeconds();
        return IsScripted ? ScriptedFrameSeconds : real;
    }

    bool WantsPicture() const override { return !IsScripted; }
    bool HasThreads() const override { return false; }

    bool IsScripted = true;
    std::vector<PlatformEvent> Script;
};

Window::Window(const RunOptions& options)
    : _platform(std::make_shared<ScriptedPlatform>(
          DesktopOptions{options.Width, options.Height, false, options.DataDirectory})),
      _engine(std::make_unique<Engine>(_platform, ContentFolderBesideProgram()))
{
    LaunchGame(options);
    Step();
}

Window::~Window() = default;

void Window::HandOver()
{
    // This has to come before Run, which returns only when the game quits.
    _platform->IsScripted = false;
    _engine->Run();
}

void Window::RunFrame()
{
    _engine->RunFrame();
}

double Window::FrameSeconds() const
{
    return ScriptedFrameSeconds;
}

void Window::Queue(const PlatformEvent& event)
{
    _platform->Script.push_back(event);
}
