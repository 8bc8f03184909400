#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <limits>
#include <vector>

// Ways in which the mini-games choose among their things.

// Picks at random, but never the same twice in a row while there is another.
class FreshPick {
public:
    int Index(std::size_t count) { return _last = Random::IndexAvoiding(count, _last); }

    template <class T>
    T From(const std::vector<T>& list)
    {
        return list[Index(list.size())];
    }

private:
    int _last = -1;
};

// The first entry that passes the test, going round the list from a random place; null when none does.
template <class T, class Test>
T* AnyThatIs(std::vector<T>& list, Test test)
{
    const std::size_t start = list.empty() ? 0 : Random::Index(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        if (T& entry = list[(start + i) % list.size()]; test(entry))
            return &entry;
    return nullptr;
}

// Of the entries that pass the test, the first of those nearest to the point; null when none is closer than `within`.
template <class List, class Test, class PositionOf>
auto* NearestThatIs(List& list, Test test, PositionOf positionOf, Vec2 point,
                    float within = std::numeric_limits<float>::max())
{
    decltype(&*list.begin()) nearest = nullptr;
    for (auto& entry : list) {
        if (!test(entry))
            continue;
        if (const float distance = Distance(positionOf(entry), point); distance < within) {
            within = distance;
            nearest = &entry;
        }
    }
    return nearest;
}
