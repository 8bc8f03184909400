#pragma once

#include "engine/base/Object.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/platform/Platform.h"

// One run of the engine on a platform: it starts the services, runs the frames, and shuts everything down when it is
// destroyed. Another may be started after it in the same process.
class Engine final : public Object {
public:
    Engine(std::shared_ptr<Platform> platform, const std::string& contentFolder);
    ~Engine() override;

    // Runs frames at the target frame rate until the game quits.
    void Run();
    // Nothing runs while the application is paused.
    void RunFrame();

private:
    void FitWorldToScreen();
    void GiveNotice(PlatformEvent::Kind happened);
    void Draw();
    void ReleaseUnshownTextures();

    std::shared_ptr<Platform> _platform;
    CanvasPainter _painter;
    std::vector<PlatformEvent> _events;
    double _unspentSeconds = 0;
    bool _paused = false;
    bool _focused = true;
};
