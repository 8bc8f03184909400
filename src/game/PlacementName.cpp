/*
 * Tests a value against a fixed table of flags, in the table's order, so a value with Stand and
 * Fly set reads "Fly, Stand".
 */
#include "game/PlacementName.h"

std::string PlacementName(PlacementType placement)
{
    constexpr std::pair<PlacementType, const char*> Names[] = {
        {PlacementType::Fly, "Fly"},
        {PlacementType::Stand, "Stand"},
        {PlacementType::Branch, "Branch"},
        {PlacementType::Rivershore, "Rivershore"},
        {PlacementType::Seashore, "Seashore"},
        {PlacementType::AboveWater, "AboveWater"},
        {PlacementType::UnderWater, "UnderWater"},
    };
    std::string text;
    for (const auto& [flag, name] : Names)
        if (HasAny(placement, flag))
            text.append(text.empty() ? "" : ", ").append(name);
    // A value that has none of the listed flags gives NONE.
    return text.empty() ? "NONE" : text;
}
