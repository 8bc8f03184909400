/*
 * Supplies an empty table, so no celebration type gets a strategy here.
 */
#include "playtest/Strategies.h"

StrategyTable VehiclesStrategies()
{
    return {};
}
