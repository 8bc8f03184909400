#pragma once

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Texture.h"
#include "playtest/Driver.h"
#include "playtest/RunOptions.h"

class Engine;

// An engine on the headless platform, with the built content and every component registered. Its clock steps sixty
// times to the second, and it draws only the frames that something needs. Only one can exist at a time.
class Harness : public Driver {
public:
    explicit Harness(RunOptions options = {});
    ~Harness() override;

    HeadlessPlatform& Headless() { return *_platform; }
    // Starts the real game, and runs its first frame.
    void Launch();
    // Shuts the engine down and starts it again, without the game. The device and its stored preferences stay.
    void Restart();

    // A run is repeatable unless told otherwise: it waits for the smaller levels of a picture when it is first drawn
    // small, where the game would draw it from its full size for a frame or two. A measure of the game's own frames
    // plays as the game does.
    void PlayAsTheGame();

    // Runs on until a frame has been drawn.
    Pixels Screenshot();
    void SaveScreenshot(const std::string& file);

protected:
    // Both take effect at the next start.
    RunOptions Options;
    std::string ContentFolder;

    void ShutDown();
    void RunFrame() override;

private:
    double FrameSeconds() const override { return _platform->Device.FrameSeconds; }
    void Queue(const PlatformEvent& event) override { _platform->Push(event); }

    std::shared_ptr<HeadlessPlatform> _platform;
    std::unique_ptr<Engine> _engine;
    bool _isRepeatable = true;
};
