#pragma once

#include "playtest/Bot.h"
#include "playtest/Harness.h"

#include <array>
#include <random>

// Handles the game roughly: up to five fingers anywhere, the Back key, pauses, focus losses, resizes and long frames.
// Chance alone would seldom get past a puzzle, so some of its fingers aim, and now and then the bot takes it further.
class Monkey {
public:
    Monkey(Harness& harness, std::uint64_t seed) : _harness(harness), _bot(harness), _chance(seed) {}

    // Frames that the bot plays in between do not count.
    void Romp(std::int64_t frames);
    // Lets go of everything, and has the bot get back to the menu and win a scene. Throws when it cannot.
    void CalmDownAndWin();

private:
    struct Finger {
        Vec2 At;
        Vec2 Target;
        int FramesLeft = 0; // 0 while it is up
    };

    void RompOneFrame(float wildness, int fingers);
    void MoveFinger(int index, float wildness);
    void AimFinger(Finger& finger, float wildness);
    void Disturb();
    void LetGo();
    void GoSomewhereElse();
    void Push(PlatformEvent::Kind kind, int id = 0, Vec2 world = {});

    bool Chance(float probability) { return Number(1) < probability; }
    float Number(float below) { return static_cast<float>(_chance() >> 40) / (1 << 24) * below; }
    int Index(std::size_t count) { return static_cast<int>(_chance() % count); }
    Vec2 Anywhere();

    Harness& _harness;
    Bot _bot;
    std::mt19937_64 _chance; // not the game's, whose draws it would shift
    std::array<Finger, 5> _fingers;
};
