/*
 * Feeds a headless game random input, frame by frame, in moods that differ in wildness and in the
 * number of fingers. Each frame may be stretched, moves the fingers, may bring a disturbance and
 * then steps the game; between moods the bot may carry the game to another place. The draws here
 * come from one generator, so adding, dropping or reordering one changes the rest of the run for a
 * given seed. LetGo has to come before the bot takes over, as it undoes what the fingers and
 * disturbances have left behind.
 */
#include "playtest/Monkey.h"

#include "engine/base/Lists.h"
#include "engine/canvas/Control.h"
#include "engine/platform/Screen.h"
#include "game/BankItem.h"
#include "game/SceneItemCell.h"
#include "playtest/Sight.h"
#include "playtest/Staging.h"

namespace {

using Kind = PlatformEvent::Kind;

constexpr int FramesOfOneMood = 600;
constexpr double UsualFrameSeconds = 1.0 / 60;
// Few pixels keep the drawing quick. The canvas is as large as on any screen of the same shape.
constexpr Vec2 UsualScreen{480, 270};
constexpr Vec2 Screens[] = {UsualScreen, {256, 192}, {585, 270}, {192, 256}, {135, 292}, {640, 40}, {1, 1}, {0, 0}};

// The last finger is the mouse.
int PointerOf(int finger)
{
    return finger == 4 ? PlatformEvent::MouseId : finger;
}

} // namespace

// 1000 frames make a mood of 600 and one of 400. A mood is fully wild three times in ten and
// otherwise has a tenth of the wildness.
void Monkey::Romp(std::int64_t frames)
{
    _harness.Headless().SetSize(UsualScreen.x, UsualScreen.y);
    while (frames > 0) {
        const float wildness = Chance(0.3f) ? 1 : 0.1f;
        const int fingers = 1 + Index(_fingers.size());
        for (int i = 0; i < FramesOfOneMood && frames > 0; ++i, --frames)
            RompOneFrame(wildness, fingers);
        if (Chance(0.3f))
            GoSomewhereElse();
    }
}

// Throws if the bot gets stuck, which is the point: after any romp the game must still be
// winnable.
void Monkey::CalmDownAndWin()
{
    LetGo();
    _bot.GoHome();
    _bot.OpenCategory(*Sight::Game().Categories()[Index(Sight::Game().Categories().size())]);
    _bot.TapOnPage("Play");
    _bot.WinScene();
    _bot.AwaitAftermath();
}

void Monkey::RompOneFrame(float wildness, int fingers)
{
    // At full wildness one frame in a hundred is long, in a calm mood one in a thousand. A long
    // frame lasts up to 2 seconds, or one time in ten up to 100. The length is set anew every
    // frame, so it does not linger.
    _harness.Headless().Device.FrameSeconds =
        Chance(0.01f * wildness) ? Number(Chance(0.1f) ? 100 : 2) : UsualFrameSeconds;
    // A finger that is already down moves on even when the new mood has fewer fingers; otherwise
    // it would stay pressed in mid-way.
    for (int i = 0; i < CountOf(_fingers); ++i)
        if (i < fingers || _fingers[i].FramesLeft > 0)
            MoveFinger(i, wildness);
    if (Chance(0.02f * wildness))
        Disturb();
    if (Chance(0.02f))
        _harness.Headless().RequestPicture();
    _harness.Step();
}

void Monkey::MoveFinger(int index, float wildness)
{
    Finger& finger = _fingers[index];
    if (finger.FramesLeft > 0) {
        // Dividing by the frames left gives even steps that end on the target: with 3 left the
        // finger goes 1/3 of the way, then 1/2 of the rest, then all of it.
        finger.At = Lerp(finger.At, finger.Target, 1.f / finger.FramesLeft--);
        Push(Kind::PointerMove, PointerOf(index), finger.At);
        if (finger.FramesLeft == 0)
            Push(Chance(0.03f) ? Kind::PointerLost : Kind::PointerUp, PointerOf(index), finger.At);
    } else if (Chance(0.1f)) {
        AimFinger(finger, wildness);
        Push(Kind::PointerDown, PointerOf(index), finger.At);
    }
}

void Monkey::AimFinger(Finger& finger, float wildness)
{
    // A random press or drag is the fallback; the aimed choices below overwrite it. Half of these
    // stay in place, and they last 1 to 15 frames, or one time in five up to 120.
    finger.At = Anywhere();
    finger.Target = Chance(0.5f) ? finger.At : Anywhere();
    finger.FramesLeft = 1 + Index(Chance(0.2f) ? 120 : 15);

    const std::vector<BankItem*> pieces = Sight::AllActive<BankItem>();
    const std::vector<Control*> controls = Filtered(
        Sight::AllActive<Control>(), [](const Control* control) { return Sight::CanPress(control->GetNode()); });
    // During play a button is aimed at 3 times in 100 at most, which leaves most presses to the
    // pieces. About 0.6 * 0.6, or a good third of the presses, then drag a piece to the cell that
    // is listed under its id.
    const bool isPlaying = Sight::Scene() && !Sight::Page() && !Sight::HudButton("Play").IsActive();
    if (!controls.empty() && Chance(isPlaying ? 0.03f * wildness : 0.2f)) {
        finger.At = finger.Target = controls[Index(controls.size())]->GetNode().WorldCenter();
    } else if (!pieces.empty() && Chance(0.6f)) {
        const BankItem& piece = *pieces[Index(pieces.size())];
        finger.At = piece.VisualCenter();
        if (Chance(0.6f))
            finger.Target = Sight::Scene()->Cells().at(piece.Id())->VisualCenter();
    }
}

void Monkey::Disturb()
{
    // Drawn before the switch, whether or not the case uses it, so each call takes the same first
    // two draws.
    const Vec2 screen = Screens[Index(std::size(Screens))];
    switch (Index(8)) {
    case 0:
        Push(Kind::KeyDown, PlatformEvent::BackKey);
        return Push(Kind::KeyUp, PlatformEvent::BackKey);
    case 1:
        Push(Kind::Paused);
        _harness.Step(Index(4));
        return Push(Kind::Resumed);
    case 2:
        return Push(Kind::FocusLost);
    case 3:
        return Push(Kind::FocusGained);
    case 4:
        // Goes around Push, whose scaling is meant for positions and not for a wheel's turn of -5
        // to 5.
        return _harness.Headless().Push({Kind::Wheel, PlatformEvent::MouseId, {0, Number(10) - 5}});
    case 5:
        return _harness.Headless().SetSize(screen.x, screen.y);
    default:
        // Two cases of eight lead here and one to a random size, so the usual screen keeps coming
        // back.
        return _harness.Headless().SetSize(UsualScreen.x, UsualScreen.y);
    }
}

void Monkey::LetGo()
{
    // The exchange marks each finger as up, and just those that were down are reported as lost.
    // Focus, frame length and size are restored before the wait, so that the second passes under
    // usual conditions. A pause needs no undoing, as Disturb resumes within the same call.
    for (int i = 0; i < CountOf(_fingers); ++i)
        if (std::exchange(_fingers[i].FramesLeft, 0) > 0)
            Push(Kind::PointerLost, PointerOf(i), _fingers[i].At);
    Push(Kind::FocusGained);
    _harness.Headless().Device.FrameSeconds = UsualFrameSeconds;
    _harness.Headless().SetSize(UsualScreen.x, UsualScreen.y);
    _harness.Wait(1s);
    // An open list lies over every button of its page.
    if (Sight::IsPageShown("Parents"))
        _harness.PressBack();
}

// Into some mini-game, part of the way, or behind the parents' gate.
void Monkey::GoSomewhereElse()
{
    // A celebration that is already running is not replaced, but played further by the bot below.
    LetGo();
    if (!Sight::Celebration()) {
        _bot.GoHome();
        Staging staging(_harness);
        if (Chance(0.15f))
            return staging.OpenPage("parents");
        const auto& categories = Sight::Game().Categories();
        const auto& celebrations = categories[Index(categories.size())]->Celebrations();
        staging.OpenCelebration(celebrations[Index(celebrations.size())].Name(), Chance(0.5f));
    }
    // The lambda keeps its own countdown of 0 to 899 and answers true once it is used up, so the
    // bot may stop in mid-game and leave the rest to the fingers.
    if (!Sight::Page())
        _bot.PlayCelebration([frames = Index(900)]() mutable { return frames-- <= 0; });
}

void Monkey::Push(Kind kind, int id, Vec2 world)
{
    _harness.Headless().Push({kind, id, world * Screen::ScaleFactor()});
}

// Sometimes beyond the screen's edge, as a captured mouse can be.
Vec2 Monkey::Anywhere()
{
    // Each coordinate runs from -0.05 to 1.05 of the root's size. The x is drawn in a statement of
    // its own because C++ leaves the order of a call's arguments open, and the same seed could
    // otherwise give swapped numbers.
    const float x = Number(1.1f) - 0.05f;
    return World::Root().Size() * Vec2(x, Number(1.1f) - 0.05f);
}
