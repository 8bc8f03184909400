/*
 * Draws everything from one shared generator, so an added or removed draw changes all the results
 * after it until the next Seed.
 */
#include "engine/base/Random.h"

#include <random>
#include <stdexcept>

namespace {

// The standard fixes this generator's output but not that of its distributions, so those are ours.
std::mt19937_64 generator;

} // namespace

void Random::Seed(std::uint64_t seed)
{
    generator.seed(seed);
}

float Random::Value()
{
    // The top 24 bits fit a float exactly, and dividing by the largest of them makes 1 reachable.
    constexpr float Largest = (1 << 24) - 1;
    return static_cast<float>(generator() >> 40) / Largest;
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int Random::Integer(int min, int maxExclusive)
{
    // Taken in 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{maxExclusive} - min;
    return span <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

int Random::Index(std::size_t count)
{
    if (count == 0)
        throw std::out_of_range("Cannot pick from an empty list");
    return static_cast<int>(generator() % count);
}

int Random::IndexAvoiding(std::size_t count, int previous)
{
    const int index = Index(count);
    const int size = static_cast<int>(count);
    // With 4 entries and previous 2, a shift of 1 to 3 gives 3, 0 or 1.
    return index == previous && size > 1 ? (index + Integer(1, size)) % size : index;
}

Vec2 Random::InsideUnitCircle()
{
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose circle holds
    // a quarter of the area.
    const float radius = std::sqrt(Value());
    return Direction(Range(0, Tau)) * radius;
}
