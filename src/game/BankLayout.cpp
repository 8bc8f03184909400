/*
 * Divides the free part of the bank into equal cells, one for each slot, and centres a scaled
 * piece in its cell with a little sideways shift. The sums are done in along-and-across terms, so
 * that one formula serves both a bottom and a left bank, and are turned back at the end.
 */
#include "game/BankLayout.h"

namespace {

// A second lane has to make the pieces this much larger to be worth it.
constexpr float TwinLanesGain = 1.1f;

// The room of one piece, along the bank and across it.
Vec2 SlotSize(Vec2 room, int count, int lanes)
{
    // The integer division rounds up: five pieces in two lanes need (5 + 1) / 2 = 3 columns.
    return room / Vec2((count + lanes - 1) / lanes, lanes);
}

float ShorterSide(Vec2 size)
{
    return std::min(size.x, size.y);
}

} // namespace

BankLayout::Place BankLayout::GetBankPlace(int slot, int count, Vec2 itemSize, float jitter) const
{
    if (count <= 0 || ShorterSide(itemSize) <= 0)
        return {Bank.Center(), 1};

    const auto alongAndAcross = [this](Vec2 v) { return AtBottom ? v : Vec2(v.y, v.x); };
    const Rectangle area = GetBankArea();
    const Vec2 room = alongAndAcross(area.Size());
    const Vec2 item = alongAndAcross(itemSize);
    const bool twinLanes =
        ShorterSide(SlotSize(room, count, 2)) > ShorterSide(SlotSize(room, count, 1)) * TwinLanesGain;
    const int lanes = twinLanes ? 2 : 1;
    const Vec2 cell = SlotSize(room, count, lanes);
    // The gap takes at most half of a cell, so a narrow cell still leaves a positive size.
    const Vec2 usable(std::max(cell.x - Gap, cell.x / 2), std::max(cell.y - Gap, cell.y / 2));
    const float scale = Clamp(ShorterSide(usable / item), 0.f, MaxScale);

    const int column = slot / lanes;
    // Odd columns run the other way: slots 0, 1, 2, 3 go to lanes 0, 1, 1, 0. With a single lane
    // the remainder is 0.
    const int lane = (slot + column % 2) % lanes;
    // Limited to half the spare room, so the shift never pushes a piece out of its lane.
    const float shift = std::min((cell.y - item.y * scale) / 2, cell.y * MaxJitter) * jitter;
    const Vec2 fromTopLeft = alongAndAcross(cell * (Vec2(column, lane) + 0.5f) + Vec2(0, shift));
    return {{area.x + fromTopLeft.x, area.Top() - fromTopLeft.y}, scale};
}

Rectangle BankLayout::GetBankArea() const
{
    // Cuts off the end where the button is, but never more than half of the bank.
    if (!BackButton.Overlaps(Bank))
        return Bank;
    if (AtBottom)
        return Rectangle::FromCorners({Clamp(BackButton.Right() + Gap, Bank.x, Bank.Center().x), Bank.y}, Bank.Max());
    return Rectangle::FromCorners(Bank.Min(), {Bank.Right(), Clamp(BackButton.y - Gap, Bank.Center().y, Bank.Top())});
}
