#include "celebrations/CelebrationBalloon.h"
#include "celebrations/games/UICatchCelebration.h"
#include "celebrations/games/UIGardenCelebration.h"
#include "playtest/Sight.h"
#include "playtest/Strategies.h"

namespace {

// A net is not held by its opening, so the finger also wanders about the piece.
void ChasePiece(CelebrationPlayer& player)
{
    player.Press(player.At({0.5f, 0.3f}));
    if (const auto piece = Sight::FirstActive<CelebrationBalloon>(player.Stage())) {
        player.Track(piece->GetNode(), 1.5s);
        if (piece && player.Turn() % 3 == 2)
            player.Scrub(Rectangle::FromCorners(piece->GetNode().WorldCenter(), piece->GetNode().WorldCenter()).Grown(300), 4, 0.15s);
    }
}

// The water lands below the can and to its left.
void WaterBeds(CelebrationPlayer& player)
{
    for (const Ref<Node>& bed : player.Showing("garden/bed"))
        player.Hold(bed->TransformPoint({130, 150}), 0.8s);
}

} // namespace

StrategyTable AnimalsStrategies()
{
    return {{typeid(UICatchCelebration), ChasePiece}, {typeid(UIGardenCelebration), WaterBeds}};
}
