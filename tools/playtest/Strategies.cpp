#include "playtest/Strategies.h"

#include "celebrations/CelebrationGame.h"

void GeneralStrategy(CelebrationPlayer& player)
{
    // The hand comes back only after some seconds without a touch, so the stage is rubbed now and then, not every turn.
    constexpr int TurnsBetweenRubs = 8;
    if (player.TapPiece())
        player.Wait(1s);
    else if (player.Turn() % TurnsBetweenRubs == TurnsBetweenRubs - 1)
        player.ScrubStage();
    else
        player.FollowHint(1s);
}

Strategy StrategyFor(const CelebrationGame& game)
{
    for (const StrategyTable& table : {AnimalsStrategies(), FairyStrategies(), SpaceStrategies()})
        if (const auto found = table.find(typeid(game)); found != table.end())
            return found->second;
    return GeneralStrategy;
}
