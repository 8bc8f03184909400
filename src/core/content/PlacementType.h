#pragma once

// Where a cell or an item sits. These are flags, and content files give them as a number.
enum class PlacementType {
    NONE = 0,
    Fly = 1,
    Stand = 2,
    Branch = 4,
    Rivershore = 8,
    Seashore = 16,
    AboveWater = 32,
    UnderWater = 64,
};

constexpr PlacementType operator|(PlacementType a, PlacementType b)
{
    return static_cast<PlacementType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr PlacementType operator&(PlacementType a, PlacementType b)
{
    return static_cast<PlacementType>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr bool HasAny(PlacementType placement, PlacementType flags)
{
    return (placement & flags) != PlacementType::NONE;
}
