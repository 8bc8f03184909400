/*
 * Works out the size and corner of a new window from the display's free area.
 */
#include "engine/platform/desktop/WindowPlacement.h"

#include <glm/common.hpp>

#include <algorithm>

namespace {

constexpr float LongSide = 1280;
constexpr float ShortSide = 720;
// What the window's frame and the desktop's margins may take.
constexpr float Room = 0.9f;

Vec2 FittedSize(Vec2 area)
{
    const Vec2 preferred = area.y > area.x ? Vec2(ShortSide, LongSide) : Vec2(LongSide, ShortSide);
    // An area of 1366 by 768 allows min(1, 0.9605, 0.96) = 0.96, which makes the window 1229 by
    // 691.
    const float scale = std::min({1.f, Room * area.x / preferred.x, Room * area.y / preferred.y});
    return glm::max(Vec2(1), glm::round(preferred * scale));
}

} // namespace

Rectangle PlaceWindow(const Rectangle& usable, int wantedWidth, int wantedHeight)
{
    const Vec2 size = wantedWidth > 0 && wantedHeight > 0 ? Vec2(wantedWidth, wantedHeight) : FittedSize(usable.Size());
    // Centring a width of 2000 in an area of 1920 would start at -40; the maximum brings it back
    // to the area's edge.
    const Vec2 corner = glm::max(usable.Min(), glm::round(usable.Min() + (usable.Size() - size) / 2.f));
    return {corner.x, corner.y, size.x, size.y};
}
