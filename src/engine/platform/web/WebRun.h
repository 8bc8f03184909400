#pragma once

#include "engine/Engine.h"
#include "engine/platform/web/WebPlatform.h"

#include <emscripten/val.h>

// One run of the game, as the page's scripts see it: an engine on its own platform, for the life of one WebGL context.
class WebRun {
public:
    void SetScreen(int width, int height, float safeLeft, float safeBottom, float safeRight, float safeTop);
    // False when the game could not start, which the log has told.
    bool Start(const std::string& contentFolder);
    void Post(PlatformEvent::Kind kind, int id, float x, float y);
    void RunFrame(double seconds);
    emscripten::val RenderAudio(int frames);

    WebPlatform& Platform() { return *_platform; }

private:
    std::shared_ptr<WebPlatform> _platform = std::make_shared<WebPlatform>();
    std::unique_ptr<Engine> _engine;
};
