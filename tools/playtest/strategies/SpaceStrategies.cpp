#include "playtest/Strategies.h"

StrategyTable SpaceStrategies()
{
    return {};
}
