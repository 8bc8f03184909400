#pragma once

#include "playtest/Driver.h"
#include "playtest/RunOptions.h"

class Engine;

// The real game in a real window, which a script drives until it is handed over to a person.
class Window final : public Driver {
public:
    explicit Window(const RunOptions& options);
    ~Window() override;

    // Returns when the game quits.
    void HandOver();

private:
    class ScriptedPlatform;

    void RunFrame() override;
    double FrameSeconds() const override;
    void Queue(const PlatformEvent& event) override;

    std::shared_ptr<ScriptedPlatform> _platform;
    std::unique_ptr<Engine> _engine;
};
