/*
 * Plays one celebration with a single finger until it ends, the caller wants to stop, or the time
 * is used up. Play repeats the turn of a strategy, which calls back into the gestures here. Every
 * frame they take is followed by AfterFrame, which throws Over at the end; Play catches it, so no
 * strategy has to watch for the end itself. The finger's place and state carry over from one
 * gesture to the next.
 */
#include "playtest/CelebrationPlayer.h"

#include "celebrations/CelebrationBalloon.h"
#include "celebrations/CelebrationGame.h"
#include "engine/base/Printable.h"
#include "engine/canvas/HitTest.h"
#include "playtest/Sight.h"
#include "playtest/Strategies.h"
#include "ui/widgets/UITapHint.h"

namespace {

constexpr auto LongestGame = 300s;
// Long enough to see a dragging hand go its whole way.
constexpr auto HintWatch = 2.5s;
// A hand that moves this far in one frame has begun its way anew.
constexpr float HintJump = 120;

Vec2 OnScreen(Vec2 point)
{
    // Keeps the finger at least one unit inside the screen; a point beyond goes to the nearest
    // place within.
    return World::Root().Rect().Grown(-1).Nearest(point);
}

} // namespace

CelebrationPlayer::CelebrationPlayer(Driver& driver, CelebrationGame& game, Driver::Condition shouldStop)
    : _driver(driver), _game(game), _name(game.GetNode().Name()), _shouldStop(std::move(shouldStop)),
      _framesLeft(driver.FramesIn(LongestGame))
{}

void CelebrationPlayer::Play()
{
    const Strategy takeTurn = StrategyFor(*_game);
    try {
        for (;; ++_turn) {
            // Takes one frame even at zero seconds, so a turn that finds nothing to do still moves
            // the game on and uses up its time.
            Wait(0s);
            takeTurn(*this);
            Release();
        }
    } catch (const Over&) {
        // The end can come in mid-gesture with the finger down. It is lifted through the driver,
        // because this class's own Release would run AfterFrame, which would throw Over again,
        // outside the try block.
        if (_isDown)
            _driver.Release(_finger);
    }
}

void CelebrationPlayer::AfterFrame()
{
    // Asked before the frames are counted, so a game that ends on its last allowed frame still
    // ends well.
    if ((_shouldStop && _shouldStop()) || !_game || !_game->IsActiveAndEnabled())
        throw Over();
    if (--_framesLeft < 0)
        throw std::runtime_error("The bot cannot bring " + Printable(_name) + " to its end");
}

Node& CelebrationPlayer::Stage() const
{
    return _game->GetNode();
}

Vec2 CelebrationPlayer::At(Vec2 fraction) const
{
    // Fractions run over the stage's rectangle, so {0.5, 0.5} is its middle, whatever its size or
    // scale.
    return Stage().TransformPoint(Stage().Rect().PointAt(fraction));
}

std::vector<Ref<Node>> CelebrationPlayer::Showing(std::string_view spriteName) const
{
    std::vector<Ref<Node>> nodes;
    // Part of a sprite's name is enough for a match, and fully transparent images are passed over.
    for (const Image* image : Sight::AllActive<Image>(Stage()))
        if (image->GetSprite() && image->GetColor().a > 0 &&
            image->GetSprite()->Name().find(spriteName) != std::string::npos)
            nodes.push_back(image->GetNode());
    return nodes;
}

Ref<Node> CelebrationPlayer::FirstShowing(std::string_view spriteName) const
{
    const std::vector<Ref<Node>> nodes = Showing(spriteName);
    return nodes.empty() ? nullptr : nodes.front();
}

Ref<UITapHint> CelebrationPlayer::Hint() const
{
    return Sight::FirstActive<UITapHint>(Stage());
}

void CelebrationPlayer::Wait(Seconds time)
{
    WaitUntil([] { return false; }, time);
}

bool CelebrationPlayer::WaitUntil(const Driver::Condition& condition, Seconds limit)
{
    // Always takes at least one frame, and asks the condition only after a step, so one that holds
    // already still costs a frame.
    for (int frames = std::max(_driver.FramesIn(limit), 1); frames > 0; --frames) {
        _driver.Step();
        AfterFrame();
        if (condition())
            return true;
    }
    return false;
}

bool CelebrationPlayer::IsFree(Vec2 point) const
{
    const Node* hit = HitTest::TopmostAt(point);
    // Only the GUI blocks the finger. Empty space and the nodes of the stage leave it free.
    return !hit || !hit->IsUnder(Sight::Gui());
}

void CelebrationPlayer::Press(Vec2 at)
{
    Release();
    _finger = OnScreen(at);
    // Where the GUI is in the way the finger stays up, so no button is pressed by accident. The
    // frame still passes, and later moves only pass time until the next press.
    _isDown = IsFree(_finger);
    if (_isDown)
        _driver.Press(_finger);
    else
        _driver.Step();
    AfterFrame();
}

void CelebrationPlayer::MoveTo(Vec2 to, Seconds time)
{
    const Vec2 from = _finger;
    const int frames = std::max(_driver.FramesIn(time), 1);
    for (int i = 1; i <= frames; ++i) {
        // Over four frames the finger goes 1/4, 2/4, 3/4 and all of the way, so it arrives
        // exactly.
        _finger = OnScreen(Lerp(from, to, static_cast<float>(i) / frames));
        if (_isDown)
            _driver.Move(_finger);
        else
            _driver.Step();
        AfterFrame();
    }
}

void CelebrationPlayer::Release()
{
    // The mark is cleared before the frame runs, so if AfterFrame throws, Play does not lift the
    // finger a second time.
    if (!std::exchange(_isDown, false))
        return;
    _driver.Release(_finger);
    AfterFrame();
}

void CelebrationPlayer::Tap(Vec2 at)
{
    Hold(at, 0.05s);
}

void CelebrationPlayer::Hold(Vec2 at, Seconds time)
{
    Press(at);
    Wait(time);
    Release();
}

void CelebrationPlayer::Drag(Vec2 from, Vec2 to, Seconds time)
{
    Press(from);
    MoveTo(to, time);
    Release();
}

void CelebrationPlayer::Track(Ref<Node> target, Seconds time)
{
    // The target's place is read anew for each move, so the finger follows it, and stops once it
    // is gone or hidden.
    for (int frames = _driver.FramesIn(time); frames > 0 && target && target->IsActiveInHierarchy(); --frames)
        MoveTo(target->WorldCenter());
}

void CelebrationPlayer::Scrub(const Rectangle& area, int rows, Seconds timePerRow)
{
    for (int row = 0; row < rows; ++row) {
        // Goes to and fro through the middle of each row. With two rows it runs from left to right
        // at 0.25 and back at 0.75. The caller has to press first.
        const float y = (row + 0.5f) / rows;
        MoveTo(area.PointAt({row % 2, y}), timePerRow / 4);
        MoveTo(area.PointAt({1 - row % 2, y}), timePerRow);
    }
}

bool CelebrationPlayer::TapPiece()
{
    for (const CelebrationBalloon* piece : Sight::AllActive<CelebrationBalloon>(Stage())) {
        if (!piece->IsPopped() && Sight::CanPress(piece->GetNode())) {
            Tap(piece->GetNode().WorldCenter());
            // Must leave the loop here: the tap runs frames in which pieces may vanish, and the
            // list holds plain pointers.
            return true;
        }
    }
    return false;
}

bool CelebrationPlayer::FollowHint(Seconds patience)
{
    if (!WaitUntil([this] { return !!Hint(); }, patience))
        return false;
    const Ref<UITapHint> hint = Hint();
    std::vector<Vec2> path{hint->GetNode().WorldPosition()};
    if (!hint->IsDragging()) {
        Tap(path.front());
        return true;
    }

    const auto watchHand = [&] {
        // The hint may vanish between frames, so it is checked before its place is read. A jump
        // marks the start of a new round, and the path is complete without that point.
        if (!hint || !hint->IsActiveAndEnabled() || Distance(hint->GetNode().WorldPosition(), path.back()) > HintJump)
            return true;
        path.push_back(hint->GetNode().WorldPosition());
        return false;
    };
    // The result does not matter: when the time is up, the path seen so far is followed.
    WaitUntil(watchHand, HintWatch);
    Press(path.front());
    for (const Vec2& point : path)
        MoveTo(point);
    // Rests at the goal before letting go.
    Wait(0.3s);
    Release();
    return true;
}

void CelebrationPlayer::ScrubStage()
{
    Press(At({0.5f, 0.5f}));
    // Nine, ten or eleven rows by turn, so that a repeated scrub also reaches the strips between
    // the earlier rows.
    Scrub(Rectangle::FromCorners(At({0.02f, 0}), At({0.98f, 1})), 9 + _turn % 3);
    Release();
}
