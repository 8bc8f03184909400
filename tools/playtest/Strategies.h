#pragma once

#include "playtest/CelebrationPlayer.h"

#include <map>
#include <typeindex>

// One turn of the bot in a mini-game: a tap, a drag, or a short run of them. Turns repeat until the game ends.
using Strategy = void (*)(CelebrationPlayer&);
// By the class of the game.
using StrategyTable = std::map<std::type_index, Strategy>;

// Taps a piece, or else does what the hand shows, or else rubs over the whole stage.
void GeneralStrategy(CelebrationPlayer& player);
// The game's own from the tables, or else the general one.
Strategy StrategyFor(const CelebrationGame& game);

StrategyTable AnimalsStrategies();
StrategyTable FairyStrategies();
StrategyTable SpaceStrategies();
