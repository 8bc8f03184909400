#include "engine/text/Coverage.h"

#include "engine/base/Math.h"

namespace {

constexpr float Far = 1e6f;

using Grid = std::vector<float>;

// Lowers each cell to the least of its neighbours' values plus the squared way to them, along one direction.
void SpreadAlong(Grid& grid, int step, int reach)
{
    const Grid before = grid;
    const int count = static_cast<int>(grid.size());
    for (int way = 1; way <= reach; ++way) {
        const int offset = way * step;
        const auto cost = static_cast<float>(way * way);
        for (int i = offset; i < count; ++i)
            grid[i] = std::min(grid[i], before[i - offset] + cost);
        for (int i = offset; i < count; ++i)
            grid[i - offset] = std::min(grid[i - offset], before[i] + cost);
    }
}

// Each pixel's way to the nearest one on the other side of the outline. Rows run on into each other,
// which does no harm while the shape has a margin as wide as the reach.
Grid SquaredDistances(const Coverage& shape, bool toInside, int reach)
{
    Grid grid(shape.Values.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = (shape.Values[i] >= 128) == toInside ? 0 : Far;
    SpreadAlong(grid, 1, reach);
    SpreadAlong(grid, shape.Width, reach);
    return grid;
}

} // namespace

Coverage Coverage::ToDistanceField(int shrink, float spread) const
{
    const int reach = static_cast<int>(spread * shrink);
    const Grid toInside = SquaredDistances(*this, true, reach);
    const Grid toOutside = SquaredDistances(*this, false, reach);
    // A pixel that the outline crosses knows from its own coverage where in it that lies.
    const auto depthAt = [&](int i) {
        if (Values[i] > 0 && Values[i] < 255)
            return Values[i] / 255.f - 0.5f;
        const float way = std::min(std::sqrt(toInside[i] + toOutside[i]) - 0.5f, static_cast<float>(reach));
        return Values[i] == 0 ? -way : way;
    };

    Coverage field{Width / shrink, Height / shrink, {}};
    field.Values.reserve(field.Width * field.Height);
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            float sum = 0;
            for (int part = 0; part < shrink * shrink; ++part)
                sum += depthAt((y * shrink + part / shrink) * Width + x * shrink + part % shrink);
            const float share = sum / static_cast<float>(shrink * shrink * reach);
            field.Values.push_back(static_cast<std::uint8_t>(Clamp(128 + share * 128, 0.f, 255.f)));
        }
    }
    return field;
}
