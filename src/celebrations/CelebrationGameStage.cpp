// How a celebration's stage fits the screen, and where on it things may go.
#include "celebrations/CelebrationFitWatcher.h"
#include "celebrations/CelebrationGame.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/SceneMirrorImage.h"
#include "ui/UIGui.h"

namespace {

constexpr int RecentLaunchCount = 3;
constexpr int LaunchXCandidates = 8;
constexpr float HoverJitter = 0.15f;
constexpr int SpreadTries = 60;
constexpr float Farthest = std::numeric_limits<float>::max();

// The smallest sideways gap between successive entries, where entries two apart count 1.6 times
// their gap. For x = 0, 100, 50 the candidates are 100, 50 and 80, so the score is 50. Entries
// before `from` are still compared with the first ones after it. With nothing to compare, the
// score is Farthest.
float SpreadScore(const std::vector<Vec2>& order, int from)
{
    float score = Farthest;
    for (int i = std::max(from, 1); i < CountOf(order); ++i) {
        score = std::min(score, std::abs(order[i].x - order[i - 1].x));
        if (i >= 2)
            score = std::min(score, 1.6f * std::abs(order[i].x - order[i - 2].x));
    }
    return score;
}

} // namespace

Vec2 CelebrationGame::Size() const
{
    const Vec2 size = GetNode().Size();
    // A node with a side shorter than 1 counts as having no size, and the nominal stage size
    // stands in.
    return std::min(size.x, size.y) < 1 ? StageSize : size;
}

void CelebrationGame::FillParent()
{
    // This branch creates a frame, a watcher and a touch area, so it should run once for a stage.
    if (StageBackground())
        return FitToBackground();
    GetNode().SetPivot(Vec2(0.5f));
    GetNode().Stretch();
    GetNode().SetScale(1);
}

void CelebrationGame::AddTouchSurface()
{
    // The fully transparent image shows nothing but gives touches something to hit.
    GetNode().GetOrAdd<Image>().SetColor(Color::White.WithAlpha(0));
}

// The larger of the two ratios fills the area both ways and lets one side spill over. A 500 by 200
// picture on a 1000 by 800 area has ratios 2 and 4 and becomes 2000 by 800. The background must
// exist.
Vec2 CelebrationGame::CoverSize(Vec2 area) const
{
    const Vec2 picture = StageBackground()->Size();
    return picture * std::max(area.x / picture.x, area.y / picture.y);
}

void CelebrationGame::FitToBackground()
{
    Node& stage = GetNode();
    stage.SetAnchor({0.5f, 0});
    stage.SetPivot({0.5f, 0});
    stage.SetSize(StageSize);

    const Vec2 screen = stage.Parent()->Size();
    _fitCover = CoverSize(StageSize);
    const float scale = std::min(screen.x / _fitCover.x, screen.y / StageSize.y);
    // The card is as much of the picture's height as the screen holds at that scale. With a 2000
    // by 1000 cover, a stage 800 high and a 2000 by 800 screen, the scale is 1 and the card 800
    // high. RefitIfResized does not work this out again.
    _fitCardHeight = scale > 0 ? std::min(_fitCover.y, screen.y / scale) : StageSize.y;
    // BuildFrame reads the cover and card height set above, and PlaceCard needs the frame to
    // exist.
    BuildFrame();
    PlaceCard();
    stage.Add<CelebrationFitWatcher>().Init(*this);

    // Touches in the bands around the card count as well.
    Node& touchArea = stage.CreateChild("TouchArea");
    touchArea.Stretch(-StageSize.x);
    touchArea.Add<Image>().SetColor(Color::Clear);
}

// The frame is the stage's next sibling, so it lies over it. It copies the stage's anchors, pivot
// and size, so that PlaceCard can move both with the same numbers.
void CelebrationGame::BuildFrame()
{
    Node& stage = GetNode();
    _frame = stage.Parent()->CreateChild(stage.Name() + " Frame");
    _frame->SetAnchors(stage.AnchorMin(), stage.AnchorMax());
    _frame->SetPivot(stage.Pivot());
    _frame->SetSize(stage.Size());
    _frame->SetSiblingIndex(stage.SiblingIndex() + 1);

    Node& cover = _frame->CreateChild("Frame");
    cover.SetSize(_fitCover);
    PutOnStage(cover, {StageSize.x / 2, _fitCover.y / 2});
    SceneMirrorImage::BuildFrame(cover, *StageBackground()->GetTexture(), _fitCardHeight / _fitCover.y);
}

// Measured from the lower left corner of the stage's parent, so the result does not depend on
// where PlaceCard puts the stage. That lets PlaceCard use it beforehand and RefitIfResized compare
// it later.
Rectangle CelebrationGame::HudOnScreen() const
{
    const Node& parent = *GetNode().Parent();
    Rectangle hud;
    bool isFirst = true;
    for (const Node* button : {&UIGui::Instance()->BackButtonRect(), &UIGui::Instance()->PlaySmallRect()})
        for (const Vec2& corner : button->WorldCorners()) {
            const Vec2 at = parent.InverseTransformPoint(corner) - parent.Rect().Min();
            // The first corner starts the rectangle; growing an empty one would pull in the
            // origin.
            hud = isFirst ? Rectangle::FromCorners(at, at) : hud.Including(at);
            isFirst = false;
        }
    return hud.Grown(HudMargin);
}

// Landscape screens show the whole card. Held upright, a screen shows the card as wide as the game's play needs, and so
// larger, with the picture running past the screen's sides; and the card keeps clear of the buttons where there is
// room.
void CelebrationGame::PlaceCard()
{
    // The screen and the buttons' place are remembered for RefitIfResized.
    const Vec2 screen = _fitScreen = GetNode().Parent()->Size();
    _fitHud = HudOnScreen();
    const bool isUpright = screen.x < screen.y;
    const float picture = _fitCover.x / 2;
    // Left and right ends in stage units. The picture is centred on the stage and may be wider, so
    // its left end can be negative.
    const Vec2 span = isUpright ? _playSpan * StageSize.x : Vec2(StageSize.x / 2 - picture, StageSize.x / 2 + picture);
    const float scale = std::min(screen.x / std::max(span.y - span.x, 1.f), screen.y / _fitCardHeight);

    // The middle of the play goes to the middle of the screen, unless that would bare an edge of the picture.
    const float halfSeen = screen.x / scale / 2;
    float middle = (span.x + span.y) / 2 - StageSize.x / 2;
    // If half the picture is 1000 wide and half the screen shows 400, the offset from the stage's
    // centre stays within -600 to 600. A screen that shows the whole width centres the picture.
    middle = halfSeen < picture ? Clamp(middle, halfSeen - picture, picture - halfSeen) : 0;

    const float height = scale * _fitCardHeight;
    float bottom = (screen.y - height) / 2;
    if (isUpright && _fitHud.Overlaps({0, bottom, screen.x, height})) {
        // Beside the buttons, on the side nearer the middle, if the card fits there.
        const float above = _fitHud.Top();
        // On a screen 2000 high, a card 800 high starts at 600. With buttons from 1100 to 1300,
        // above would end at 2100 and does not fit, so the card moves below, to 300. If neither
        // side fits, it stays centred and overlaps them.
        const float below = _fitHud.y - height;
        const bool fitsAbove = above + height <= screen.y;
        const bool fitsBelow = below >= 0;
        if (fitsAbove && (!fitsBelow || std::abs(above - bottom) <= std::abs(below - bottom)))
            bottom = above;
        else if (fitsBelow)
            bottom = below;
    }
    for (Node* node : {&GetNode(), &*_frame}) {
        node->SetPosition({-middle * scale, bottom});
        node->SetScale(scale);
    }
}

void CelebrationGame::RefitIfResized()
{
    const Vec2 screen = GetNode().Parent()->Size();
    // Size changes of less than one unit are ignored. The buttons are checked as well, because
    // they can move while the screen keeps its size.
    if (LengthSquared(screen - _fitScreen) < 1 && HudOnScreen() == _fitHud)
        return;
    PlaceCard();
}

// The part of the stage that its parent's rectangle shows, in stage units: the overlap of the two,
// with ScreenTop as the stage's upper limit.
Rectangle CelebrationGame::Seen() const
{
    const Node& parent = *GetNode().Parent();
    const auto corners = parent.WorldCorners();
    Rectangle screen = Rectangle::FromCorners(FromWorld(corners[0]), FromWorld(corners[2]));
    const Rectangle stage = Rectangle::FromCorners({0, 0}, {Size().x, ScreenTop()});
    // A screen that shows the stage edge to edge shows all of it, whatever the rounding on the way there.
    const auto snap = [](float edge, float stageEdge) { return std::abs(edge - stageEdge) < 0.5f ? stageEdge : edge; };
    screen = Rectangle::FromCorners({snap(screen.x, stage.x), snap(screen.y, stage.y)},
                                    {snap(screen.Right(), stage.Right()), snap(screen.Top(), stage.Top())});
    return Rectangle::FromCorners({std::max(screen.x, stage.x), std::max(screen.y, stage.y)},
                                  {std::min(screen.Right(), stage.Right()), std::min(screen.Top(), stage.Top())});
}

// The result holds the left and right limits in x and y. Seen from 100 to 700, an inset of 50
// gives 150 to 650. If two insets do not fit, both limits are the centre.
Vec2 CelebrationGame::SeenSpan(float inset) const
{
    const Rectangle seen = Seen();
    if (seen.width < 2 * inset)
        return Vec2(seen.Center().x);
    return {seen.x + inset, seen.Right() - inset};
}

Vec2 CelebrationGame::AcrossSeen(Vec2 fraction) const
{
    return AcrossSeen(Rectangle{fraction.x, fraction.y, 0, 0}).Min();
}

bool CelebrationGame::ShowsWholeWidth() const
{
    const Rectangle seen = Seen();
    // These exact comparisons rely on the snapping in Seen; otherwise a rounding error of 0.1
    // would count as a cut-off edge.
    return seen.x <= 0 && seen.Right() >= Size().x;
}

Rectangle CelebrationGame::AcrossSeen(Rectangle fractions) const
{
    if (ShowsWholeWidth())
        return fractions;
    const Rectangle seen = Seen();
    const float width = Size().x;
    // Turns fractions of the visible width into fractions of the stage's width. On a stage 1000
    // wide, seen from 200 to 700, 0.5 becomes 0.45 and a width of 0.2 becomes 0.1. Heights stay as
    // they are.
    fractions.x = (seen.x + fractions.x * seen.width) / width;
    fractions.width *= seen.width / width;
    return fractions;
}

Vec2 CelebrationGame::FromWorld(Vec2 world) const
{
    // Local points count from the pivot; taking off the rectangle's minimum makes them count from
    // the lower left corner. ToWorld undoes exactly this.
    return GetNode().InverseTransformPoint(world) - GetNode().Rect().Min();
}

Vec2 CelebrationGame::ToWorld(Vec2 at) const
{
    return GetNode().TransformPoint(at + GetNode().Rect().Min());
}

Vec2 CelebrationGame::ToLocal(const PointerEvent& event) const
{
    // A touch outside the stage, such as in the bands around the card, becomes the nearest point
    // on its edge.
    return Rectangle::FromCorners({0, 0}, GetNode().Size()).Nearest(FromWorld(event.Position));
}

// The same buttons as in HudOnScreen, but in stage units, so the result changes whenever the stage
// is moved or scaled.
Rectangle CelebrationGame::HudRect() const
{
    const Node& back = UIGui::Instance()->BackButtonRect();
    const Node& play = UIGui::Instance()->PlaySmallRect();
    const Vec2 start = FromWorld(back.WorldCenter());
    Rectangle hud = Rectangle::FromCorners(start, start);
    for (const Node* button : {&back, &play})
        for (const Vec2& corner : button->WorldCorners())
            hud = hud.Including(FromWorld(corner));
    return hud.Grown(HudMargin);
}

// Tries a straight move to each side of the buttons and takes the shortest that keeps the whole
// radius in view. With buttons over 0 to 200 by 0 to 100 and radius 50, the point (150, 120) moves
// up 30 rather than right 100. If no side is in view, the point comes back unchanged.
Vec2 CelebrationGame::ClearOfHud(Vec2 at, float radius) const
{
    const Rectangle hud = HudRect();
    if (!hud.Overlaps(Rectangle::FromCorners(at - radius, at + radius)))
        return at;

    const Rectangle keepOut = hud.Grown(radius);
    const Rectangle room = Seen().Grown(-radius);
    Vec2 best = at;
    float bestDistance = Farthest;
    for (const Vec2& side :
         {Vec2(at.x, keepOut.Top()), Vec2(keepOut.Right(), at.y), Vec2(at.x, keepOut.y), Vec2(keepOut.x, at.y)}) {
        const bool onStage = side.x >= room.x && side.x <= room.Right() && side.y >= room.y && side.y <= room.Top();
        if (onStage && LengthSquared(side - at) < bestDistance) {
            best = side;
            bestDistance = LengthSquared(side - at);
        }
    }
    return best;
}

std::vector<Vec2> CelebrationGame::MakeHoverSlots(int count, bool fromTop, const Rectangle& area) const
{
    std::vector<Vec2> slots;
    if (count <= 0)
        return slots;

    // The area is given in fractions of the stage, so its true proportions need the stage's size.
    const float aspect = (area.width * Size().x) / (area.height * Size().y);
    const int wantedRows = Clamp(RoundToInt(std::sqrt(count / aspect)), 1, count);
    const int columns = (count + wantedRows - 1) / wantedRows;
    // Rounding the columns up can leave fewer rows than wanted: 5 pieces in 4 wanted rows make 2
    // columns, and so 3 rows.
    const int rows = (count + columns - 1) / columns;
    const float rowHeight = area.height / rows;
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(columns, count - row * columns);
        // A last row with fewer pieces gets wider cells and still spans the area.
        const float cellWidth = area.width / inRow;
        // Pieces fill the far rows first, so that they need not pass those that already hover.
        const float y = fromTop ? area.y + rowHeight * (row + 0.5f) : area.Top() - rowHeight * (row + 0.5f);
        for (int column = 0; column < inRow; ++column) {
            // The jitter is at most 0.15 of a cell either way, so neighbours in a row stay at
            // least 0.7 of a cell apart.
            const float x = area.x + cellWidth * (column + 0.5f + Random::Range(-HoverJitter, HoverJitter));
            slots.emplace_back(x, y + rowHeight * Random::Range(-HoverJitter, HoverJitter));
        }
        // Only the row just added is shuffled; earlier rows keep their order.
        SpreadByX(slots, row * columns);
    }
    return slots;
}

// Changes the order of the slots from `from` on, never their positions. It shuffles 60 times and
// keeps the order with the best SpreadScore, so that successive pieces land far apart.
void CelebrationGame::SpreadByX(std::vector<Vec2>& slots, int from)
{
    from = Clamp(from, 0, CountOf(slots));
    std::vector<Vec2> order = slots;
    float bestScore = -1;
    for (int attempt = 0; attempt < SpreadTries; ++attempt) {
        Random::Shuffle(order.begin() + from, order.end());
        // The small random part decides between orders that score about the same.
        const float score = SpreadScore(order, from) + Random::Range(0, 0.01f);
        if (score > bestScore) {
            bestScore = score;
            slots = order;
        }
    }
}

// Of eight random places, takes the one farthest from its nearest recent launch. With recent
// launches at 100 and 500, a candidate at 300 scores 200 and beats one at 450, which scores 50.
// Without any history the first candidate wins.
float CelebrationGame::PickLaunchX(float min, float max)
{
    float best = min;
    float bestDistance = -1;
    for (int i = 0; i < LaunchXCandidates; ++i) {
        const float x = Random::Range(min, max);
        float distance = Farthest;
        for (const float recent : _recentLaunchX)
            distance = std::min(distance, std::abs(x - recent));
        if (distance > bestDistance) {
            best = x;
            bestDistance = distance;
        }
    }
    _recentLaunchX.push_back(best);
    if (CountOf(_recentLaunchX) > RecentLaunchCount)
        _recentLaunchX.erase(_recentLaunchX.begin());
    return best;
}
