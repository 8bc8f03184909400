#include "playtest/Strategies.h"

StrategyTable AnimalsStrategies()
{
    return {};
}
