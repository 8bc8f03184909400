#include "game/SceneLayoutPlan.h"

#include "game/BankLayout.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

using Plan = SceneLayoutPlan;

// The tray is tried at sizes this share of the screen apart, and the smallest that gives pieces nearly as large as the
// best is taken.
constexpr float TrayStep = 0.01f;
constexpr float NearlyAsLarge = 0.999f;
// Above and below the buttons in their strip: a little more than the room that the mini-games keep around them.
constexpr float StripMargin = 18;
// Held upright, the tray takes at most this share of the height.
constexpr float MaxTrayBottom = 0.5f;
// The picture is tried at sizes this share apart.
constexpr float ZoomStep = 0.01f;
// Items near the picture's edges grow past the screen's; a picture a little narrower than the screen, a card on its
// backdrop, makes room for them.
constexpr float LeastZoom = 0.85f;
// A picture whose items do not fit at that size is tried this much smaller before it is left whole.
constexpr float MinZoom = 0.6f;
// Items this close in size count as equal, and the larger picture is taken.
constexpr float SameSize = 0.005f;
constexpr int GrowthSteps = 12;
// The tray and the picture size each other: the tray's pieces grow with the picture, the picture takes what the tray
// leaves. A few rounds settle it.
constexpr int Rounds = 3;

bool IsAtBottom(Vec2 screen, float aspect)
{
    return screen.x / screen.y < aspect * (1 - Plan::Ambiguous);
}

struct TrayChoice {
    Rectangle Area;
    Rectangle Bank;
    Rectangle Hud;
    // The short side of the smallest piece.
    float Smallest = 0;
};

// The short side of the smallest piece as it stands in the bank: what a small finger has to find.
float SmallestPiece(const Plan::Input& input, float itemHeight, float growth, const Rectangle& bank,
                    const Rectangle& backButton, bool atBottom)
{
    if (input.Pieces.empty() || bank.width < 1 || bank.height < 1)
        return 0;
    const BankLayout layout{bank, backButton, atBottom, input.BankGap, 0, growth};
    float smallest = std::numeric_limits<float>::max();
    const int count = static_cast<int>(input.Pieces.size());
    for (int slot = 0; slot < count; ++slot) {
        const Vec2 piece = input.Pieces[slot] * itemHeight;
        const float scale = layout.GetBankPlace(slot, count, piece, 0).Scale;
        smallest = std::min(smallest, std::min(piece.x, piece.y) * scale);
    }
    return smallest;
}

Rectangle Inner(const Rectangle& area)
{
    return area.Grown(-Plan::TrayInset - Plan::BankInset);
}

// The buttons beside the pieces, at the bank's left end, as the menu has it.
TrayChoice BottomTray(const Plan::Input& input, float itemHeight, float growth, float height)
{
    const Rectangle area{0, 0, input.Screen.x, height};
    const Rectangle bank = Inner(area);
    const Rectangle back{bank.x + input.HudGap, bank.Center().y - input.BackButton.y / 2, input.BackButton.x,
                         input.BackButton.y};
    return {area, bank, bank, SmallestPiece(input, itemHeight, growth, bank, back, true)};
}

// The buttons in a strip of their own below the pieces, where a thumb finds them on a phone held upright.
TrayChoice StripTray(const Plan::Input& input, float itemHeight, float growth, float height)
{
    const Rectangle area{0, 0, input.Screen.x, height};
    const Rectangle inner = Inner(area);
    const float strip = std::max(input.BackButton.y, input.PlayButton.y) + 2 * StripMargin;
    const Rectangle hud{inner.x, inner.y, inner.width, strip};
    const Rectangle bank = Rectangle::FromCorners({inner.x, hud.Top()}, inner.Max());
    constexpr Rectangle Nowhere{-1e6f, -1e6f, 1, 1};
    return {area, bank, hud, SmallestPiece(input, itemHeight, growth, bank, Nowhere, true)};
}

// The buttons in a column at the top of the bank, as the menu has it.
TrayChoice LeftTray(const Plan::Input& input, float itemHeight, float growth, float width)
{
    const Rectangle area{0, 0, width, input.Screen.y};
    const Rectangle bank = Inner(area);
    const Rectangle back{bank.Center().x - input.BackButton.x / 2,
                         input.Screen.y - input.HudMargin - input.BackButton.y, input.BackButton.x, input.BackButton.y};
    return {area, bank, bank, SmallestPiece(input, itemHeight, growth, bank, back, false)};
}

TrayChoice ChooseTray(const Plan::Input& input, bool atBottom, float itemHeight, float growth)
{
    const Vec2 screen = input.Screen;
    const float plainHeight = Plan::PlainPictureHeight(screen, input.Aspect);
    float least = 0;
    float most = 0;
    if (atBottom) {
        least = std::max(input.BackButton.y, input.PlayButton.y) + 2 * (Plan::TrayInset + Plan::BankInset);
        most = std::max(least, screen.y - std::max(plainHeight, screen.y * (1 - MaxTrayBottom)));
    } else {
        least = std::max(screen.x * Plan::MinBankLeft,
                         input.BackButton.x + 2 * (input.HudGap + Plan::TrayInset + Plan::BankInset));
        most = std::max(least, screen.x - plainHeight * input.Aspect);
    }
    const auto trayOf = [&](float size) {
        if (!atBottom)
            return LeftTray(input, itemHeight, growth, size);
        return screen.x < screen.y ? StripTray(input, itemHeight, growth, size)
                                   : BottomTray(input, itemHeight, growth, size);
    };
    if (input.Pieces.empty())
        return trayOf(most);

    std::vector<TrayChoice> trays;
    const float step = std::max(1.f, TrayStep * (atBottom ? screen.y : screen.x));
    for (float size = least; size < most; size += step)
        trays.push_back(trayOf(size));
    trays.push_back(trayOf(most));
    const float best = std::max_element(trays.begin(), trays.end(), [](const TrayChoice& a, const TrayChoice& b) {
                           return a.Smallest < b.Smallest;
                       })->Smallest;
    return *std::find_if(trays.begin(), trays.end(),
                         [&](const TrayChoice& tray) { return tray.Smallest >= best * NearlyAsLarge; });
}

// Items may grow past their size in the picture, but not into each other further than this share of the smaller one,
// or than they already do.
constexpr float MostCrowding = 0.03f;
constexpr float CornerShare = 0.03f;
constexpr float BoostStep = 0.02f;
// However much room a scene's items have, they grow to at most this many times their size in the picture.
constexpr float BoostLimit = 3;

// What sizes the items: on an upright screen the picture height of the screen turned, as far as the items have room.
struct ItemSizing {
    float Turned = 0;
    float MostBoost = 1;

    float HeightFor(float pictureHeight) const
    {
        return std::max(pictureHeight, std::min(Turned, MostBoost * pictureHeight));
    }
};

// The middle of the item at `boost` times its size in the picture, standing at `x` across it and `y` up it, in units
// of the picture's height: an item's corners are mostly empty, and may well reach past each other.
Rectangle Boxed(const Plan::Footprint& item, float aspect, float boost, float x, float y)
{
    const Vec2 anchor(x * aspect, y);
    const Rectangle box =
        Rectangle::FromCorners(anchor + item.Around.Min() * boost, anchor + item.Around.Max() * boost);
    const Vec2 corner = box.Size() * CornerShare;
    return Rectangle::FromCorners(box.Min() + corner, box.Max() - corner);
}

Rectangle Boxed(const Plan::Footprint& item, float aspect, float boost)
{
    return Boxed(item, aspect, boost, item.Anchor.x, item.Anchor.y);
}

float Crowding(const Rectangle& a, const Rectangle& b)
{
    const Vec2 min(std::max(a.x, b.x), std::max(a.y, b.y));
    const Vec2 max(std::min(a.Right(), b.Right()), std::min(a.Top(), b.Top()));
    const float shared = std::max(0.f, max.x - min.x) * std::max(0.f, max.y - min.y);
    const float smaller = std::min(a.width * a.height, b.width * b.height);
    return smaller > 0 ? shared / smaller : 0;
}

float FindMostBoost(const Plan::Input& input)
{
    const auto& items = input.Items;
    const auto crowds = [&](float boost) {
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = i + 1; j < items.size(); ++j) {
                const float before = Crowding(Boxed(items[i], input.Aspect, 1), Boxed(items[j], input.Aspect, 1));
                const float after =
                    Crowding(Boxed(items[i], input.Aspect, boost), Boxed(items[j], input.Aspect, boost));
                if (after > std::max(before, MostCrowding))
                    return true;
            }
        return false;
    };
    float boost = 1;
    while (boost + BoostStep <= BoostLimit && !crowds(boost + BoostStep))
        boost += BoostStep;
    return boost;
}

// The range of places for the picture's lower edge along one axis at which every item lies inside the room.
struct Span {
    float Low;
    float High;
};

// `places` are where the items stand along the axis, as shares of the picture, if not where the scene has them.
Span ItemsInView(const Plan::Input& input, float pictureSize, float itemHeight, float roomStart, float roomEnd,
                 int axis, const std::vector<float>* places = nullptr)
{
    Span span{-1e9f, 1e9f};
    for (size_t i = 0; i < input.Items.size(); ++i) {
        const Plan::Footprint& item = input.Items[i];
        const float anchor = (places ? (*places)[i] : item.Anchor[axis]) * pictureSize;
        const float below = item.Around.Min()[axis] * itemHeight;
        const float above = item.Around.Max()[axis] * itemHeight;
        span.Low = std::max(span.Low, roomStart + Plan::ItemMargin - anchor - below);
        span.High = std::min(span.High, roomEnd - Plan::ItemMargin - anchor - above);
    }
    return span;
}

struct PictureChoice {
    Rectangle Area;
    float ItemHeight = 0;
    bool Fits = false;
    // Where each item stands across the picture and up it, as shares of its width and height; empty where they keep
    // their own places.
    std::vector<float> Across;
    std::vector<float> Up;
};

PictureChoice PlacePicture(const Plan::Input& input, const Rectangle& room, bool atBottom, float height,
                           float itemHeight)
{
    const Vec2 size(height * input.Aspect, height);
    Span x = ItemsInView(input, size.x, itemHeight, room.x, room.Right(), 0);
    Span y = ItemsInView(input, size.y, itemHeight, room.y, room.Top(), 1);
    // Nor does the picture run under the tray, which would show through it.
    Span& towardsTray = atBottom ? y : x;
    towardsTray.Low = std::max(towardsTray.Low, atBottom ? room.y : room.x);
    const Vec2 centred = atBottom ? Vec2(room.Center().x - size.x / 2, room.y) : room.Center() - size / 2.f;
    const bool fits = x.Low <= x.High && y.Low <= y.High;
    if (!fits)
        return {{centred.x, centred.y, size.x, size.y}, itemHeight, false};
    // At the bottom, the picture stands on the tray, so that the way from a piece to its cell is short.
    const float low = atBottom ? y.Low : std::clamp(centred.y, y.Low, y.High);
    return {{std::clamp(centred.x, x.Low, x.High), low, size.x, size.y}, itemHeight, true};
}

// Held upright, the picture may grow until it fills the height above the tray. Items that would then stand past the
// screen's sides are drawn in, row by row, toward the middle: each keeps its height in the picture, or nearly, so that
// what stands on the ground still does, and each row keeps its order across it.
constexpr float MostUprightZoom = 3;
// The items' spread across the picture shrinks to no less than this share of their own.
constexpr float LeastSpread = 0.55f;
constexpr float SpreadStep = 0.02f;
// Nor do items shrink below this share of their size in the picture, or they would look lost in it.
constexpr float LeastItemShare = 0.7f;

// Items at heights this share of the picture's apart, or closer, stand on one line: a row of the scene.
constexpr float OneLine = 0.01f;

// Each row, highest first, as the indices of its items.
std::vector<std::vector<size_t>> RowsOf(const Plan::Input& input)
{
    std::vector<size_t> order(input.Items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return input.Items[a].Anchor.y > input.Items[b].Anchor.y; });
    std::vector<std::vector<size_t>> rows;
    for (const size_t i : order) {
        if (rows.empty() || input.Items[rows.back().back()].Anchor.y - input.Items[i].Anchor.y > OneLine)
            rows.emplace_back();
        rows.back().push_back(i);
    }
    return rows;
}

// Each row is drawn in toward the middle of all the items, by as little as keeps it in view of a picture centred on
// them, keeping at least `spread` of its own spread.
std::vector<float> DrawnIn(const Plan::Input& input, float spread, const Rectangle& room, Vec2 size, float itemHeight)
{
    float low = 1;
    float high = 0;
    for (const Plan::Footprint& item : input.Items) {
        low = std::min(low, item.Anchor.x);
        high = std::max(high, item.Anchor.x);
    }
    const float middle = (low + high) / 2;
    float left = room.Center().x - middle * size.x;
    if (size.x >= room.width)
        left = std::clamp(left, room.Right() - size.x, room.x);
    const auto inView = [&](const std::vector<size_t>& row, float rowSpread) {
        return std::all_of(row.begin(), row.end(), [&](size_t i) {
            const Plan::Footprint& item = input.Items[i];
            const float at = left + (middle + rowSpread * (item.Anchor.x - middle)) * size.x;
            return at + item.Around.x * itemHeight >= room.x + Plan::ItemMargin &&
                   at + item.Around.Right() * itemHeight <= room.Right() - Plan::ItemMargin;
        });
    };
    std::vector<float> across(input.Items.size());
    for (const std::vector<size_t>& row : RowsOf(input)) {
        float rowSpread = 1;
        while (rowSpread - SpreadStep >= spread - 1e-4f && !inView(row, rowSpread))
            rowSpread -= SpreadStep;
        for (const size_t i : row)
            across[i] = middle + std::max(rowSpread, spread) * (input.Items[i].Anchor.x - middle);
    }
    return across;
}

// Items that drawing in brings too close step apart up and down, a row at a time, each item by no more than this
// share of its own height, so that what stands on the ground still does. Items that stand on one line keep to it.
constexpr float MostStepApart = 0.25f;
constexpr int StepApartRounds = 12;

struct Places {
    std::vector<float> Across;
    std::vector<float> Up;
};

// How far two items may come into each other: as far as they already do in the scene, or a little.
float AllowedCrowding(const Plan::Input& input, size_t i, size_t j)
{
    return std::max(Crowding(Boxed(input.Items[i], input.Aspect, 1), Boxed(input.Items[j], input.Aspect, 1)),
                    MostCrowding);
}

Rectangle BoxedAt(const Plan::Input& input, float boost, const Places& places, size_t i)
{
    return Boxed(input.Items[i], input.Aspect, boost, places.Across[i], places.Up[i]);
}

// Whether items standing so come closer to each other than they may.
bool Crowds(const Plan::Input& input, float boost, const Places& places)
{
    for (size_t i = 0; i < input.Items.size(); ++i)
        for (size_t j = i + 1; j < input.Items.size(); ++j)
            if (Crowding(BoxedAt(input, boost, places, i), BoxedAt(input, boost, places, j)) >
                AllowedCrowding(input, i, j))
                return true;
    return false;
}

// Moves the rows of each pair of items that crowd each other apart in height, the higher one up and the lower one
// down, until none do; false when two of them stand on one line, or the steps would have to be longer than they may.
bool StepApart(const Plan::Input& input, float boost, Places& places)
{
    const auto& items = input.Items;
    const std::vector<std::vector<size_t>> rows = RowsOf(input);
    std::vector<size_t> rowOf(items.size());
    // How far each row may step up and down: no item further than it may, nor out of the picture's height.
    std::vector<float> upReach(rows.size(), std::numeric_limits<float>::max());
    std::vector<float> downReach(rows.size(), std::numeric_limits<float>::max());
    for (size_t row = 0; row < rows.size(); ++row)
        for (const size_t i : rows[row]) {
            rowOf[i] = row;
            const Plan::Footprint& item = items[i];
            const float reach = MostStepApart * item.Around.height * boost;
            upReach[row] =
                std::min({upReach[row], reach, std::max(0.f, 1 - item.Anchor.y - item.Around.Top() * boost)});
            downReach[row] = std::min({downReach[row], reach, std::max(0.f, item.Anchor.y + item.Around.y * boost)});
        }
    // How far each row has stepped; its items step together.
    std::vector<float> step(rows.size(), 0);
    const auto move = [&](size_t row, float by) {
        step[row] += by;
        for (const size_t i : rows[row])
            places.Up[i] += by;
    };
    for (int round = 0; round < StepApartRounds; ++round) {
        bool crowded = false;
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = i + 1; j < items.size(); ++j) {
                const Rectangle a = BoxedAt(input, boost, places, i);
                const Rectangle b = BoxedAt(input, boost, places, j);
                const float allowed = AllowedCrowding(input, i, j);
                if (Crowding(a, b) <= allowed)
                    continue;
                if (rowOf[i] == rowOf[j])
                    return false;
                crowded = true;
                const float acrossShared = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
                const float upShared = std::min(a.Top(), b.Top()) - std::max(a.y, b.y);
                const float smaller = std::min(a.width * a.height, b.width * b.height);
                // Past the height that they may share, side by side as they stand, and a hair more, so that they
                // settle. Each row steps half of it, or more where the other cannot.
                const float need = (upShared - allowed * smaller / acrossShared) * 1.01f;
                const size_t higher = std::min(rowOf[i], rowOf[j]);
                const size_t lower = std::max(rowOf[i], rowOf[j]);
                const float upRoom = std::max(0.f, upReach[higher] - step[higher]);
                const float downRoom = std::max(0.f, downReach[lower] + step[lower]);
                const float up = std::min(upRoom, std::max(need / 2, need - downRoom));
                move(higher, up);
                move(lower, -std::min(downRoom, need - up));
            }
        if (!crowded)
            return true;
    }
    return !Crowds(input, boost, places);
}

// The picture stands on the tray and covers the room's width where it is wide enough, centred on the items; they
// are drawn in no further than they must be to stand in view, and step apart in height where that brings them too
// close.
PictureChoice PlaceUpright(const Plan::Input& input, const Rectangle& room, float height, float itemHeight)
{
    const Vec2 size(height * input.Aspect, height);
    PictureChoice choice{{room.Center().x - size.x / 2, room.y, size.x, size.y}, itemHeight, false, {}, {}};
    for (float spread = 1; spread >= LeastSpread - 1e-4f; spread -= SpreadStep) {
        Places places{DrawnIn(input, spread, room, size, itemHeight), {}};
        const Span x = ItemsInView(input, size.x, itemHeight, room.x, room.Right(), 0, &places.Across);
        if (x.Low > x.High)
            continue;
        for (const Plan::Footprint& item : input.Items)
            places.Up.push_back(item.Anchor.y);
        const float boost = itemHeight / height;
        if (Crowds(input, boost, places) && !StepApart(input, boost, places))
            return choice;
        const Span y = ItemsInView(input, size.y, itemHeight, room.y, room.Top(), 1, &places.Up);
        const float low = std::max(y.Low, room.y);
        if (low > y.High)
            return choice;
        float middle = 0;
        for (const float at : places.Across)
            middle += at / static_cast<float>(places.Across.size());
        float left = room.Center().x - middle * size.x;
        if (size.x >= room.width)
            left = std::clamp(left, room.Right() - size.x, room.x);
        choice.Area.x = std::clamp(left, x.Low, x.High);
        choice.Area.y = low;
        choice.Fits = true;
        if (spread < 1)
            choice.Across = std::move(places.Across);
        for (size_t i = 0; i < input.Items.size(); ++i)
            if (places.Up[i] != input.Items[i].Anchor.y) {
                choice.Up = std::move(places.Up);
                break;
            }
        return choice;
    }
    return choice;
}

// The largest items that stand in view in an upright picture of this height, if any do.
PictureChoice GrowUpright(const Plan::Input& input, const Rectangle& room, float height, const ItemSizing& sizing)
{
    float low = height * LeastItemShare;
    float high = sizing.HeightFor(height);
    if (PictureChoice largest = PlaceUpright(input, room, height, high); largest.Fits)
        return largest;
    PictureChoice fitting = PlaceUpright(input, room, height, low);
    if (!fitting.Fits)
        return fitting;
    for (int i = 0; i < GrowthSteps; ++i) {
        const float middle = (low + high) / 2;
        if (PictureChoice picture = PlaceUpright(input, room, height, middle); picture.Fits) {
            fitting = std::move(picture);
            low = middle;
        } else {
            high = middle;
        }
    }
    return fitting;
}

// The largest items, and then the largest picture that keeps them so.
std::optional<PictureChoice> FitUpright(const Plan::Input& input, const Rectangle& room, float whole,
                                        const ItemSizing& sizing)
{
    const float most = std::max(LeastZoom, std::min(MostUprightZoom, room.height / whole));
    const int tries = static_cast<int>(std::floor((most - LeastZoom) / ZoomStep + 1e-3f));
    std::vector<PictureChoice> fitting;
    for (int i = 0; i <= tries; ++i) {
        const float zoom = i == tries ? most : LeastZoom + static_cast<float>(i) * ZoomStep;
        if (PictureChoice picture = GrowUpright(input, room, whole * zoom, sizing); picture.Fits)
            fitting.push_back(std::move(picture));
    }
    if (fitting.empty())
        return std::nullopt;
    const float largest = std::max_element(fitting.begin(), fitting.end(), [](const auto& a, const auto& b) {
                              return a.ItemHeight < b.ItemHeight;
                          })->ItemHeight;
    for (auto picture = fitting.rbegin(); picture != fitting.rend(); ++picture)
        if (picture->ItemHeight >= largest * (1 - SameSize))
            return std::move(*picture);
    return std::nullopt;
}

// The items as large as they can be, and then the picture as large as it can be with them.
PictureChoice FitPicture(const Plan::Input& input, const Rectangle& room, bool atBottom, const ItemSizing& sizing)
{
    const float whole = std::min(room.height, room.width / input.Aspect);
    // On a wide screen the picture is as large as it can be whole; only an upright one has room to spare above and
    // below, which the picture may take while it runs past the sides.
    if (input.Items.empty() || input.Screen.x >= input.Screen.y)
        return PlacePicture(input, room, atBottom, whole, sizing.HeightFor(whole));

    if (std::optional<PictureChoice> best = FitUpright(input, room, whole, sizing))
        return std::move(*best);
    // Items that stand too near the picture's edges to be seen whole need a smaller picture.
    for (float zoom = LeastZoom - ZoomStep; zoom >= MinZoom; zoom -= ZoomStep)
        if (const PictureChoice picture = PlacePicture(input, room, atBottom, whole * zoom, whole * zoom); picture.Fits)
            return picture;
    return PlacePicture(input, room, atBottom, whole, whole);
}

} // namespace

float SceneLayoutPlan::PlainPictureHeight(Vec2 screen, float aspect)
{
    if (IsAtBottom(screen, aspect))
        return std::min(screen.x / aspect, screen.y * (1 - MinBankBottom));
    return std::min(aspect * screen.y, screen.x * (1 - MinBankLeft)) / aspect;
}

SceneLayoutPlan SceneLayoutPlan::Make(const Input& input)
{
    SceneLayoutPlan plan;
    const Vec2 screen = input.Screen;
    if (screen.x <= 0 || screen.y <= 0 || !(input.Aspect > 0))
        return plan;
    plan.AtBottom = IsAtBottom(screen, input.Aspect);
    ItemSizing sizing;
    sizing.Turned = PlainPictureHeight({screen.y, screen.x}, input.Aspect);
    sizing.MostBoost = input.Items.empty() ? BoostLimit : FindMostBoost(input);

    const bool isUpright = screen.x < screen.y;
    plan.ItemHeight = sizing.HeightFor(PlainPictureHeight(screen, input.Aspect));
    for (int round = 0; round < Rounds; ++round) {
        plan.BankGrowth = isUpright ? std::max(1.f, sizing.Turned / plan.ItemHeight) : 1;
        const TrayChoice tray = ChooseTray(input, plan.AtBottom, plan.ItemHeight, plan.BankGrowth);
        const Rectangle room = plan.AtBottom ? Rectangle::FromCorners({0, tray.Area.Top()}, screen)
                                             : Rectangle::FromCorners({tray.Area.Right(), 0}, screen);
        plan.Tray = tray.Area;
        plan.Bank = tray.Bank;
        plan.Hud = tray.Hud;
        const PictureChoice picture = FitPicture(input, room, plan.AtBottom, sizing);
        plan.Picture = picture.Area;
        plan.ItemHeight = picture.ItemHeight;
        plan.ItemX = picture.Across;
        plan.ItemY = picture.Up;
    }
    if (plan.ItemX.empty())
        for (const Footprint& item : input.Items)
            plan.ItemX.push_back(item.Anchor.x);
    if (plan.ItemY.empty())
        for (const Footprint& item : input.Items)
            plan.ItemY.push_back(item.Anchor.y);
    plan.BankGrowth = isUpright ? std::max(1.f, sizing.Turned / plan.ItemHeight) : 1;
    return plan;
}
