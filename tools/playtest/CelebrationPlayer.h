#pragma once

#include "playtest/Driver.h"

class CelebrationGame;
class UITapHint;

// The bot's one finger in a celebration. It takes the turns of the game's strategy until the game ends.
// Once that happens, any step throws its way out of the turn, so a strategy never meets a game that is gone.
// Positions are in world space. The finger keeps off the buttons that lie over the stage.
class CelebrationPlayer {
public:
    using Seconds = Driver::Seconds;

    CelebrationPlayer(Driver& driver, CelebrationGame& game, Driver::Condition shouldStop);

    // Throws when the game does not end in good time.
    void Play();

    // Looking
    Node& Stage() const;
    // The point at these fractions of the stage's width and height.
    Vec2 At(Vec2 fraction) const;
    // The visible images whose sprite's name contains the text, in drawing order.
    std::vector<Ref<Node>> Showing(std::string_view spriteName) const;
    // The first of those, or null.
    Ref<Node> FirstShowing(std::string_view spriteName) const;
    // Null while no hand is shown.
    Ref<UITapHint> Hint() const;
    // How many turns came before this one.
    int Turn() const { return _turn; }

    // Touching. Each takes at least a frame.
    void Wait(Seconds time);
    bool WaitUntil(const Driver::Condition& condition, Seconds limit);
    void Press(Vec2 at);
    void MoveTo(Vec2 to, Seconds time = 0s);
    void Release();
    void Tap(Vec2 at);
    void Hold(Vec2 at, Seconds time);
    void Drag(Vec2 from, Vec2 to, Seconds time = 0.5s);
    // With the finger down: keeps it on the node while that is there, or runs it to and fro over an area.
    void Track(Ref<Node> target, Seconds time);
    void Scrub(const Rectangle& area, int rows, Seconds timePerRow = 0.4s);

    // Whole moves. The first two answer false when there was nothing to do.
    bool TapPiece();
    // Waits for the hand, and then taps where it taps or drags along the path that it takes.
    bool FollowHint(Seconds patience = 5s);
    void ScrubStage();

private:
    struct Over {};

    void AfterFrame();
    bool IsFree(Vec2 point) const;

    Driver& _driver;
    Ref<CelebrationGame> _game;
    std::string _name;
    Driver::Condition _shouldStop;
    int _framesLeft;
    int _turn = 0;
    Vec2 _finger;
    bool _isDown = false;
};
