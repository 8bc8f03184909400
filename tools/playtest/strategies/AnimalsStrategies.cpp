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
    player.MoveTo(player.At({0.5f, 0.5f}), 0.1s);
    const auto pieces = Sight::AllActive<CelebrationBalloon>(player.Stage());
    if (pieces.empty())
        return;
    const Ref<Node> piece = pieces[player.Turn() % pieces.size()]->GetNode();
    player.Track(piece, 1.5s);
    if (piece && piece->IsActiveInHierarchy())
        player.Scrub(Rectangle::FromCorners(piece->WorldCenter() - 250.f, piece->WorldCenter() + 250.f), 4, 0.15s);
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
