#include "support/EngineTest.h"

#include "app/Components.h"
#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/native/ProgramFolder.h"
#include "engine/render/Gpu.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "support/TempFolder.h"

#include <fstream>

using EventKind = PlatformEvent::Kind;

EngineTest::EngineTest() : _platform(std::make_shared<HeadlessPlatform>())
{
    Restart();
}

EngineTest::~EngineTest() = default;

Node& EngineTest::Root()
{
    return World::Root();
}

void EngineTest::Restart()
{
    _engine.reset();
    _engine = std::make_unique<Engine>(_platform, _tempContent ? _tempContent->Path() : ContentFolderBesideProgram());
    Random::Seed(1);
    RegisterComponents();
}

void EngineTest::UseTempContent()
{
    if (!_tempContent)
        _tempContent = std::make_unique<TempFolder>();
    Resources::SetRoot(_tempContent->Path());
}

void EngineTest::WriteContent(const std::string& path, std::string_view text)
{
    UseTempContent();
    _tempContent->Write(path, text);
}

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        _engine->RunFrame();
}

void EngineTest::Wait(Seconds time)
{
    Step(static_cast<int>(std::ceil(time.count() / _platform->Device.FrameSeconds - 1e-6)));
}

bool EngineTest::WaitUntil(const std::function<bool()>& condition, Seconds limit)
{
    for (double waited = 0; !condition(); waited += _platform->Device.FrameSeconds) {
        if (waited >= limit.count())
            return false;
        Step();
    }
    return true;
}

void EngineTest::Send(const PlatformEvent& event)
{
    _platform->Push(event);
    Step();
}

void EngineTest::Press(Vec2 position, int pointer)
{
    Send({EventKind::PointerDown, pointer, position * Screen::ScaleFactor()});
}

void EngineTest::Move(Vec2 position, int pointer)
{
    Send({EventKind::PointerMove, pointer, position * Screen::ScaleFactor()});
}

void EngineTest::Release(Vec2 position, int pointer)
{
    Send({EventKind::PointerUp, pointer, position * Screen::ScaleFactor()});
}

void EngineTest::Tap(Vec2 position, int pointer)
{
    Press(position, pointer);
    Release(position, pointer);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames)
{
    Press(from);
    for (int i = 1; i <= frames; ++i)
        Move(Lerp(from, to, static_cast<float>(i) / frames));
    Release(to);
}

void EngineTest::PressBack()
{
    Send({EventKind::KeyDown, PlatformEvent::BackKey});
    Send({EventKind::KeyUp, PlatformEvent::BackKey});
}

Pixels EngineTest::Screenshot()
{
    const int before = _platform->PictureCount();
    _platform->RequestPicture();
    EXPECT_TRUE(WaitUntil([&] { return _platform->PictureCount() > before; })) << "No frame was drawn";
    return Gpu::ReadScreen();
}

void EngineTest::SaveScreenshot(const std::string& file)
{
    std::ofstream(file, std::ios::binary) << AsText(Screenshot().EncodePng());
}
