#pragma once

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

class Engine;
class TempFolder;

// A test with a running engine: headless, 1920 x 1080, 60 frames to the second, on the built content, with every
// component registered, a fixed seed and empty preferences. A warning or error that was not expected fails the test.
class EngineTest : public testing::Test {
protected:
    using Seconds = std::chrono::duration<double>;

    EngineTest();
    ~EngineTest() override;

    HeadlessPlatform& Headless() { return *_platform; }
    static Node& Root();
    // Shuts the engine down and starts it again. The device and its stored preferences stay.
    void Restart();

    // From now on the content is an empty folder, which WriteContent fills.
    void UseTempContent();
    void WriteContent(const std::string& path, std::string_view text);

    void Step(int frames = 1);
    void Wait(Seconds time);
    // False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, Seconds limit = 10s);

    // Each is followed by a frame. Positions are in world space.
    void Send(const PlatformEvent& event);
    void Press(Vec2 position, int pointer = 0);
    void Move(Vec2 position, int pointer = 0);
    void Release(Vec2 position, int pointer = 0);
    void Tap(Vec2 position, int pointer = 0);
    void Tap(const Node& node) { Tap(node.WorldCenter()); }
    void Drag(Vec2 from, Vec2 to, int frames = 8);
    void PressBack();

    // Runs on until a frame has been drawn.
    Pixels Screenshot();
    void SaveScreenshot(const std::string& file);

    void ExpectLog(std::string text) { _log.Expect(std::move(text)); }
    int CountInLog(std::string_view text) const { return _log.Count(text); }

private:
    CapturedLog _log;
    std::unique_ptr<TempFolder> _tempContent;
    std::shared_ptr<HeadlessPlatform> _platform;
    std::unique_ptr<Engine> _engine;
};
