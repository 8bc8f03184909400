#include "playtest/Strategies.h"

StrategyTable FairyStrategies()
{
    return {};
}
