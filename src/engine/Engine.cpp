/*
 * Connects the platform to the services and then drives the program frame by frame. Each frame
 * polls events and acts on pause, focus and quit notices at once; then time, queued work, input
 * and the world advance in that order, and a picture may follow. While paused, a frame ends after
 * the polling, and its events and seconds stay in the members until a later frame uses them.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/base/ParallelJob.h"
#include "engine/base/RoutineScheduler.h"
#include "engine/base/Static.h"
#include "engine/base/Time.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"

#include <chrono>
#include <thread>

namespace {

constexpr int PausedFrameRate = 10;

bool HasScreen()
{
    return Screen::Width() > 0 && Screen::Height() > 0;
}

} // namespace

Engine::Engine(std::shared_ptr<Platform> platform, const std::string& contentFolder) : _platform(std::move(platform))
{
    Resources::SetRoot(contentFolder);
    Resources::Unloading().Subscribe(*this, &Engine::ReleaseUnshownTextures);
    Preferences::Open(_platform->OpenPreferenceStorage());
    if (_platform->HasThreads())
        WorkerTask::UseThread();
    if (_platform->HasHelperThreads())
        ParallelJob::UseThreads();
    _platform->PlayAudio(Audio::Output());
    FitWorldToScreen();
}

Engine::~Engine()
{
    // The platform lets go of the mixer before the world is torn down.
    _platform->PlayAudio(nullptr);
    World::ShutDown();
}

// Deadlines follow each other rather than the frames, so a display that paces the frames itself is never slept past.
void Engine::Run()
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point deadline = Clock::now();
    while (!Application::IsQuitting()) {
        RunFrame();
        const int rate = _paused ? PausedFrameRate : Screen::TargetFrameRate();
        // A rate of 60 gives 16666 microseconds and the paused rate 100000; zero or less gives no
        // wait.
        const auto period = std::chrono::microseconds(rate > 0 ? 1'000'000 / rate : 0);
        // The deadline may lag the clock by one period at most, so a long stall is not made up by
        // a burst of frames without sleep.
        deadline = std::max(deadline + period, Clock::now() - period);
        std::this_thread::sleep_until(deadline);
    }
}

void Engine::RunFrame()
{
    // Events and time wait out a pause; the frame that a pause begins in still runs, to let go of the pointers.
    const bool wasPaused = _paused;
    // Events kept from paused frames have already given their notices; starting behind them keeps
    // a pause or focus change from being handled twice.
    const std::size_t waiting = _events.size();
    _platform->PollEvents(_events);
    _unspentSeconds += _platform->TakeFrameSeconds();
    for (std::size_t i = waiting; i < _events.size(); ++i)
        GiveNotice(_events[i].Type);
    // Both flags are needed: the frame in which a pause begins runs on, and so does the one in
    // which it ends.
    if (wasPaused && _paused)
        return;

    Time::Advance(std::exchange(_unspentSeconds, 0));
    FitWorldToScreen();
    WorkerTask::RunQueued();
    Input::Process(_events);
    _events.clear();
    World::Step();
    if (Screen::WillDrawThisFrame())
        Draw();
    // Drawn or not, so that what they were made from never waits for a frame to be drawn.
    Texture::TakeMadeLevels();
    World::FreeDestroyed();
}

void Engine::FitWorldToScreen()
{
    // The root is sized in scaled units: 1080 by 1920 pixels at a factor of 2 make 540 by 960.
    // Without a screen the last size stays.
    if (HasScreen())
        World::Root().SetSize(Vec2(Screen::Width(), Screen::Height()) / Screen::ScaleFactor());
}

// Pause and focus notices count only when they change the current state, so a second Paused in a
// row does nothing.
void Engine::GiveNotice(PlatformEvent::Kind happened)
{
    using Kind = PlatformEvent::Kind;
    if (happened == Kind::Quit) {
        Application::Quit();
    } else if (happened == (_paused ? Kind::Resumed : Kind::Paused)) {
        _paused = !_paused;
        World::NotifyPause(_paused);
        // A paused program may be ended without another word.
        if (_paused)
            Preferences::Save();
    } else if (happened == (_focused ? Kind::FocusLost : Kind::FocusGained)) {
        _focused = !_focused;
        World::NotifyFocus(_focused);
    }
}

void Engine::Draw()
{
    // A routine waiting for the end of the frame is reason enough to go on, even when the platform
    // wants no picture.
    if (!_platform->WantsPicture() && !Static<RoutineScheduler>().IsEndOfFrameAwaited())
        return;
    const bool visible = HasScreen();
    if (visible)
        _painter.Draw(World::Root());
    World::FinishDrawnFrame();
    if (visible)
        _platform->Present();
}

void Engine::ReleaseUnshownTextures()
{
    // Holds references, so the textures in use stay alive during the release. Graphics that are
    // inactive or disabled do not add theirs.
    std::vector<Ref<Texture>> shown;
    for (const Graphic* graphic : World::Root().FindAllBelow<Graphic>())
        if (graphic->IsActiveAndEnabled())
            shown.push_back(graphic->MainTexture());
    Static<SpriteLibrary>().ReleaseAllBut(shown);
    _platform->TrimMemory();
}
