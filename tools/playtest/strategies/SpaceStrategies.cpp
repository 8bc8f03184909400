/*
 * Pairs six celebration types with functions that each play one turn, by finding a target on the
 * stage and then tapping, holding or dragging. Targets come from sprite names, from active
 * RectClip components or from the player's hint, while the rocket is held at a fixed point.
 */
#include "celebrations/games/UIAstronautFeedCelebration.h"
#include "celebrations/games/UIConstellationCelebration.h"
#include "celebrations/games/UICraterHideCelebration.h"
#include "celebrations/games/UIMoonJumpCelebration.h"
#include "celebrations/games/UIRocketLaunchCelebration.h"
#include "celebrations/games/UIUfoBeamCelebration.h"
#include "engine/canvas/RectClip.h"
#include "playtest/Sight.h"
#include "playtest/Strategies.h"

namespace {

void FeedAstronaut(CelebrationPlayer& player)
{
    if (const Ref<Node> tube = player.FirstShowing("space/tube"))
        player.Drag(tube->WorldCenter(), player.At({0.78f, 0.5f}), 0.7s);
    // Waits even when no tube was showing, so the turn still lets time pass.
    player.Wait(0.6s);
}

void LightStar(CelebrationPlayer& player)
{
    if (const Ref<Node> place = player.FirstShowing("space/starPlace"))
        player.Tap(place->WorldCenter());
    player.Wait(0.4s);
}

void FindAlien(CelebrationPlayer& player)
{
    player.Wait(0.7s);
    // Windows without children are skipped, and the return ends the turn after the first tap.
    for (const RectClip* window : Sight::AllActive<RectClip>(player.Stage()))
        if (window->GetNode().ChildCount() > 0)
            return player.Tap(window->GetNode().Child(0).WorldCenter());
}

void JumpOn(CelebrationPlayer& player)
{
    const std::vector<Ref<Node>> pads = player.Showing("space/pad");
    const Ref<Node> box = player.FirstShowing("space/gift");
    // A showing gift comes before the pads. Without one, the turn number cycles through them: with
    // three pads, turn 4 picks index 1.
    player.Tap((box ? box : pads[player.Turn() % pads.size()])->WorldCenter());
    player.Wait(1.8s);
}

void FuelRocket(CelebrationPlayer& player)
{
    player.Hold(player.At({0.45f, 0.4f}), 2s);
}

// The hand rests on the next creature, which takes a while to rise.
void BeamUp(CelebrationPlayer& player)
{
    // If no hint comes within 5 seconds, the turn ends without a hold.
    if (player.WaitUntil([&] { return !!player.Hint(); }, 5s))
        player.Hold(player.Stage().Find("HintAnchor")->WorldCenter(), 2.6s);
}

} // namespace

StrategyTable SpaceStrategies()
{
    return {{typeid(UIAstronautFeedCelebration), FeedAstronaut}, {typeid(UIConstellationCelebration), LightStar},
            {typeid(UICraterHideCelebration), FindAlien},        {typeid(UIMoonJumpCelebration), JumpOn},
            {typeid(UIRocketLaunchCelebration), FuelRocket},     {typeid(UIUfoBeamCelebration), BeamUp}};
}
