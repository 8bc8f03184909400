#include "playtest/LayoutFigures.h"

#include "celebrations/CelebrationBalloon.h"
#include "celebrations/CelebrationGame.h"
#include "engine/base/Lists.h"
#include "game/BankItem.h"
#include "game/ItemView.h"
#include "game/SceneItemCell.h"
#include "playtest/Bot.h"
#include "playtest/Harness.h"
#include "playtest/Sight.h"
#include "ui/UIGui.h"
#include "ui/widgets/UITapHint.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace {

// Rounding in the node tree must not count as leaving the screen.
constexpr float Slack = 0.5f;
// How often a celebration is looked at.
constexpr int FramesBetweenLooks = 6;
// A hand that moves less than this between two looks rests.
constexpr float HintStill = 2;
// A hovering piece sways, but less than this between two looks.
constexpr float PieceSway = 8;

// The pictures of what the child touches in the mini-games, or what must be reached to end one, by their names.
bool IsTouched(std::string_view sprite)
{
    static constexpr std::string_view Touched[] = {"catchers/butterfly-net",
                                                   "catchers/scoop-net",
                                                   "catchers/jar",
                                                   "catchers/basket",
                                                   "catchers/mitten",
                                                   "wiping/fan",
                                                   "wiping/spade",
                                                   "wiping/broom",
                                                   "wiping/chest",
                                                   "garden/bed",
                                                   "garden/watering-can",
                                                   "fairy/brew",
                                                   "fairy/egg",
                                                   "fairy/dark-lantern",
                                                   "fairy/sleeping-star",
                                                   "fairy/frog",
                                                   "magic-lamp",
                                                   "fairy/sky-lantern",
                                                   "fairy/cloud",
                                                   "space/tube",
                                                   "space/starPlace",
                                                   "space/crater",
                                                   "space/pad",
                                                   "space/gift",
                                                   "vehicles/diver",
                                                   "vehicles/sponge",
                                                   "vehicles/vacuum",
                                                   "vehicles/traffic-light"};
    return AnyOf(Touched, [&](std::string_view name) { return sprite.find(name) != std::string_view::npos; });
}

Rectangle Bounds(const std::array<Vec2, 4>& corners)
{
    Rectangle bounds = Rectangle::FromCorners(corners[0], corners[0]);
    for (const Vec2& corner : corners)
        bounds = bounds.Including(corner);
    return bounds;
}

Rectangle WorldBounds(const Node& node)
{
    return Bounds(node.WorldCorners());
}

// The item itself, without the room that an outline takes around it.
Rectangle ItemBounds(const ItemView& view)
{
    const Node& node = view.Rect();
    const Rectangle item =
        Rectangle::FromCorners(node.Rect().Center() - view.Size() / 2.f, node.Rect().Center() + view.Size() / 2.f);
    return Bounds({node.TransformPoint(item.Min()), node.TransformPoint({item.x, item.Top()}),
                   node.TransformPoint(item.Max()), node.TransformPoint({item.Right(), item.y})});
}

Rectangle ScreenRect()
{
    return World::Root().Rect();
}

bool IsOnScreen(const Rectangle& area)
{
    return ScreenRect().Grown(Slack).Contains(area.Min()) && ScreenRect().Grown(Slack).Contains(area.Max());
}

// The back and small play buttons, grown by the margin in the units of `space`. The small play button shows only once
// a scene is won, when no piece is left to touch, so a scene leaves it out.
Rectangle HudRect(const Node& space, bool withPlaySmall)
{
    Rectangle hud = WorldBounds(UIGui::Instance()->BackButtonRect());
    if (withPlaySmall) {
        const Rectangle play = WorldBounds(UIGui::Instance()->PlaySmallRect());
        hud = hud.Including(play.Min()).Including(play.Max());
    }
    // As the celebrations' HudRect has it: the buttons grown by the margin in units of the stage, or of the scene.
    return hud.Grown(CelebrationGame::HudMargin * std::abs(space.WorldScale().x));
}

float Area(const Rectangle& area)
{
    return std::max(area.width, 0.f) * std::max(area.height, 0.f);
}

float ScreenShare(const Rectangle& area)
{
    const Rectangle screen = ScreenRect();
    const Rectangle shared =
        Rectangle::FromCorners({std::max(area.x, screen.x), std::max(area.y, screen.y)},
                               {std::min(area.Right(), screen.Right()), std::min(area.Top(), screen.Top())});
    return Area(screen) > 0 ? Area(shared) / Area(screen) : 0;
}

// The short side in pixels of the screen.
float ShortSidePx(const Rectangle& area, float pixelsPerUnit)
{
    return std::min(area.width, area.height) * pixelsPerUnit;
}

void KeepSmallest(std::optional<float>& smallest, float value)
{
    smallest = std::min(smallest.value_or(value), value);
}

class Measurement final : public Harness {
public:
    Measurement(const RunOptions& options, const ScreenName& screen) : Harness(options)
    {
        _figures.Screen = screen.Text;
        Launch();
        _pixelsPerUnit = ScreenRect().width > 0 ? static_cast<float>(options.Width) / ScreenRect().width : 1;
        screen.Open(*this);
        if (screen.Type == ScreenName::Kind::Scene)
            MeasureScene();
        else
            MeasureCelebration();
    }

    LayoutFigures Figures() const { return _figures; }

private:
    void MeasureScene()
    {
        WaitFor("the bank to fill", [] {
            const Ref<PuzzleScene> scene = Sight::Scene();
            return scene && AllOf(scene->Cells(), [](const Ref<SceneItemCell>& cell) {
                       return !cell->GetNode().IsActiveInHierarchy() || cell->BankItem();
                   });
        });
        // The pieces are laid out again once the layout of the frame has settled.
        Wait(0.3s);
        const PuzzleScene& scene = *Sight::Scene();
        Node& root = scene.GetNode();
        const Rectangle hud = HudRect(root, false);
        const Rectangle tray = WorldBounds(*Ref<Node>(root.Find("Tray")));
        _figures.BoardShare = ScreenShare(WorldBounds(*Ref<Node>(root.Find("Board/Picture"))));
        _figures.TrayShare = ScreenShare(tray);

        for (const Ref<SceneItemCell>& cell : scene.Cells()) {
            if (!cell->GetNode().IsActiveInHierarchy())
                continue;
            const std::string& name = cell->GetNode().Name();
            if (const Ref<ItemView> view = Sight::FirstActive<ItemView>(cell->GetNode())) {
                const Rectangle item = ItemBounds(*view);
                KeepSmallest(_figures.SmallestCellPx, ShortSidePx(item, _pixelsPerUnit));
                // The tray is drawn over the picture.
                if (item.Overlaps(hud) || item.Overlaps(tray) || !IsOnScreen(item))
                    Block("cell:" + name);
            }
            if (const Ref<BankItem> piece = cell->BankItem())
                if (const Ref<ItemView> view = Sight::FirstActive<ItemView>(piece->GetNode())) {
                    const Rectangle item = ItemBounds(*view);
                    KeepSmallest(_figures.SmallestPiecePx, ShortSidePx(item, _pixelsPerUnit));
                    if (item.Overlaps(hud) || !IsOnScreen(item))
                        Block("piece:" + name);
                }
        }
        for (const char* button : {"Back", "PlaySmall"})
            if (!IsOnScreen(WorldBounds(Sight::HudButton(button))))
                Block(std::string("button:") + button);
    }

    // What the child must touch, or must reach to end the game, looked at all through a game that the bot plays.
    void MeasureCelebration()
    {
        const Ref<CelebrationGame> game = Sight::Celebration();
        const Node& stage = game->GetNode();
        const Vec2 size = stage.Size();
        const Vec2 cardTop(size.x, 2 * game->Center().y);
        _figures.BoardShare = ScreenShare(Bounds({stage.TransformPoint(stage.Rect().Min()),
                                                  stage.TransformPoint(stage.Rect().Min() + Vec2(0, cardTop.y)),
                                                  stage.TransformPoint(stage.Rect().Min() + cardTop),
                                                  stage.TransformPoint(stage.Rect().Min() + Vec2(cardTop.x, 0))}));

        int frames = 0;
        try {
            Bot(*this).PlayCelebration([&] {
                if (game && ++frames % FramesBetweenLooks == 0)
                    LookAtCelebration(game->GetNode());
                return false;
            });
        } catch (const std::runtime_error&) {
            Block("end");
        }
    }

    void LookAtCelebration(const Node& stage)
    {
        const Rectangle hud = HudRect(stage, true);
        const auto isBlocked = [&](Vec2 point) { return hud.Contains(point) || !ScreenRect().Contains(point); };
        // A thing in motion may pass under the buttons or beyond the edge; one that waits there for the child may not.
        std::map<const Node*, Vec2> seen;
        const auto isResting = [&](const Node& node, float drift) {
            const Vec2 center = seen[&node] = node.WorldCenter();
            const auto before = _lastSeen.find(&node);
            return before != _lastSeen.end() && Distance(before->second, center) < drift;
        };
        for (const CelebrationBalloon* piece : Sight::AllActive<CelebrationBalloon>(stage)) {
            if (piece->IsPopped())
                continue;
            const Node& node = piece->GetNode();
            if (ScreenRect().Contains(node.WorldCenter()))
                KeepSmallest(_figures.SmallestPiecePx, ShortSidePx(WorldBounds(node), _pixelsPerUnit));
            // A piece on its way in or out is not yet, or no more, the child's to touch; one that hovers sways.
            if (piece->IsHovering() && isResting(node, PieceSway) && isBlocked(node.WorldCenter()))
                Block("piece:" + node.Name());
        }
        for (const Image* image : Sight::AllActive<Image>(stage)) {
            const Ref<Sprite> sprite = image->GetSprite();
            if (!sprite || image->GetColor().a <= 0 || !IsTouched(sprite->Name()) ||
                !isResting(image->GetNode(), HintStill))
                continue;
            const Node& node = image->GetNode();
            if (ScreenRect().Contains(node.WorldCenter()))
                KeepSmallest(_figures.SmallestPiecePx, ShortSidePx(WorldBounds(node), _pixelsPerUnit));
            if (isBlocked(node.WorldCenter()))
                Block(sprite->Name());
        }
        _lastSeen = std::move(seen);

        // A hand that follows a piece on its way in shows nothing to touch yet; one that rests, or begins its way
        // again and again at the same point, does.
        const Ref<UITapHint> hint = Sight::FirstActive<UITapHint>(stage);
        const std::optional<Vec2> at = hint ? std::optional(hint->GetNode().WorldPosition()) : std::nullopt;
        if (at && _lastHint && Distance(*at, *_lastHint) < HintStill && isBlocked(*at))
            Block("hint");
        _lastHint = at;
    }

    void Block(const std::string& name)
    {
        if (_blocked.insert(name).second)
            _figures.Blocked.push_back(name);
    }

    LayoutFigures _figures;
    std::set<std::string> _blocked;
    float _pixelsPerUnit = 1;
    std::optional<Vec2> _lastHint;
    std::map<const Node*, Vec2> _lastSeen;
};

// Division by a power of ten, so that the text shows no more digits than asked.
double Rounded(float value, double perUnit)
{
    return std::round(value * perUnit) / perUnit;
}

} // namespace

LayoutFigures LayoutFigures::Measure(const RunOptions& options, const ScreenName& screen)
{
    if (screen.Type == ScreenName::Kind::Page)
        throw std::runtime_error("playtest layout measures scenes and celebrations, not " + screen.Text);
    return Measurement(options, screen).Figures();
}

std::string LayoutFigures::ToJson() const
{
    const auto pixels = [](std::optional<float> value) {
        return value ? nlohmann::ordered_json(Rounded(*value, 10)) : nlohmann::ordered_json();
    };
    const nlohmann::ordered_json line{{"screen", Screen},
                                      {"smallestPiecePx", pixels(SmallestPiecePx)},
                                      {"smallestCellPx", pixels(SmallestCellPx)},
                                      {"boardShare", Rounded(BoardShare, 1000)},
                                      {"trayShare", Rounded(TrayShare, 1000)},
                                      {"blocked", Blocked}};
    return line.dump();
}
