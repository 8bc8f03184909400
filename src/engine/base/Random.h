#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <iterator>
#include <utility>

// The game's one source of chance. The same seed gives the same run with every compiler.
// Floats include both bounds; integers exclude the upper one.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static float Value();
    static float Range(float min, float max);
    static float Range(Vec2 bounds) { return Range(bounds.x, bounds.y); }
    // `min` when the range is empty.
    static int Integer(int min, int maxExclusive);
    // Throws when there is nothing to choose from.
    static int Index(std::size_t count);
    // An index other than `previous` whenever there is another, each equally likely.
    static int IndexAvoiding(std::size_t count, int previous);
    static bool Chance(float probability) { return Value() < probability; }
    static float Sign() { return Chance(0.5f) ? -1.f : 1.f; }
    static Vec2 InsideUnitCircle();

    template <class List>
    static auto Pick(const List& list)
    {
        return list[Index(std::size(list))];
    }

    template <class Iterator>
    static void Shuffle(Iterator first, Iterator last)
    {
        for (auto count = last - first; count > 1; --count)
            std::iter_swap(first + (count - 1), first + Index(count));
    }

    template <class List>
    static void Shuffle(List& list)
    {
        Shuffle(std::begin(list), std::end(list));
    }
};
