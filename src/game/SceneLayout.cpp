/*
 * Carries a SceneLayoutPlan out on the scene's nodes. Apply runs on each LateUpdate: it reads the
 * screen, the buttons and the contents, makes a new plan only when the compared values changed,
 * and then sets the anchors again in any case, with SetAnchors skipping nodes that already lie
 * right. SetContents notes where the scene has its cells; PlaceCells shifts them from there, and
 * ReleaseCells puts them back.
 */
#include "game/SceneLayout.h"

#include "engine/canvas/AspectFitter.h"
#include "engine/scene/FieldList.h"
#include "ui/UIGui.h"
#include "ui/menu/UIMainMenu.h"

namespace {

// Changes nothing when the node lies there already, so that the layout does not grow dirty every frame.
void SetAnchors(Node& node, Vec2 min, Vec2 max, Vec2 offsetMin = Vec2(0), Vec2 offsetMax = Vec2(0))
{
    // The limits are squared lengths: 1e-8 lets anchors differ by less than 0.0001, and 1e-10 lets
    // offsets differ by less than 0.00001.
    const auto near = [](Vec2 a, Vec2 b, float limit) { return LengthSquared(a - b) < limit; };
    if (near(node.AnchorMin(), min, 1e-8f) && near(node.AnchorMax(), max, 1e-8f) &&
        near(node.OffsetMin(), offsetMin, 1e-10f) && near(node.OffsetMax(), offsetMax, 1e-10f))
        return;
    node.SetAnchors(min, max);
    node.SetOffsets(offsetMin, offsetMax);
}

// A button's size in the units of `space`.
Vec2 SizeIn(const Node& space, const Node& button)
{
    // A button 100 wide at world scale 2 measures 50 in a space at scale 4. A mirrored node has a
    // negative scale, hence the absolute values below.
    const Vec2 scale = button.WorldScale() / space.WorldScale();
    const Vec2 size = button.Size() * scale;
    return {std::abs(size.x), std::abs(size.y)};
}

bool SameFootprints(const std::vector<SceneLayoutPlan::Footprint>& a, const std::vector<SceneLayoutPlan::Footprint>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.Anchor == y.Anchor && x.Around == y.Around; });
}

bool SameInput(const SceneLayoutPlan::Input& a, const SceneLayoutPlan::Input& b)
{
    // A field missing from this comparison does not cause a new plan when it alone changes, as
    // with HudMargin and HudGap.
    return a.Screen == b.Screen && a.Aspect == b.Aspect && a.Pieces == b.Pieces && a.BankGap == b.BankGap &&
           a.BackButton == b.BackButton && a.PlayButton == b.PlayButton && SameFootprints(a.Items, b.Items);
}

} // namespace

void SceneLayout::ListFields(FieldList& fields)
{
    fields.Add("_background", _background);
    fields.Add("_area", _area);
    fields.Add("_bank", _bank);
    fields.Add("_hud", _hud);
}

void SceneLayout::SetContents(Contents contents)
{
    // Has to come before the new contents: it needs the old cells with their homes, and a cell
    // that is passed in again must be back in its place before its anchors are noted as home.
    ReleaseCells();
    _contents = std::move(contents);
    for (const Ref<Node>& cell : _contents.Cells)
        _cellHomes.push_back(cell ? Rectangle::FromCorners(cell->AnchorMin(), cell->AnchorMax()) : Rectangle{});
}

void SceneLayout::ReleaseCells()
{
    for (size_t i = 0; i < _contents.Cells.size() && i < _cellHomes.size(); ++i)
        if (Node* cell = _contents.Cells[i].Get())
            SetAnchors(*cell, _cellHomes[i].Min(), _cellHomes[i].Max(), cell->OffsetMin(), cell->OffsetMax());
    _contents.Cells.clear();
    _cellHomes.clear();
}

// A cell moves across the picture, and up or down it, as far as the plan moves its item.
void SceneLayout::PlaceCells()
{
    const auto& cells = _contents.Cells;
    // The lists are walked by one index. They differ in length after ReleaseCells, or when the
    // plan was made without a valid aspect and holds no places.
    if (cells.size() != _cellHomes.size() || cells.size() != _contents.Items.size() ||
        cells.size() != _plan.ItemX.size() || cells.size() != _plan.ItemY.size())
        return;
    for (size_t i = 0; i < cells.size(); ++i) {
        Node* cell = cells[i].Get();
        if (!cell)
            continue;
        // Measured from the home and not from where the cell is now, so repeated frames do not add
        // up: an item planned from 0.9 to 0.8 moves a cell at 0.85 to 0.95 to 0.75 to 0.85 each
        // time.
        const Vec2 shift = Vec2(_plan.ItemX[i], _plan.ItemY[i]) - _contents.Items[i].Anchor;
        SetAnchors(*cell, _cellHomes[i].Min() + shift, _cellHomes[i].Max() + shift, cell->OffsetMin(),
                   cell->OffsetMax());
    }
}

void SceneLayout::ReadInput(SceneLayoutPlan::Input& input) const
{
    const Node& screen = *_area->Parent();
    input.Screen = screen.Size();
    input.Aspect = _background->Get<AspectFitter>().AspectRatio();
    input.Items = _contents.Items;
    input.Pieces = _contents.Pieces;
    input.BankGap = _contents.BankGap;
    if (const Ref<UIGui> gui = UIGui::Instance()) {
        input.BackButton = SizeIn(screen, gui->BackButtonRect());
        input.PlayButton = SizeIn(screen, gui->PlaySmallRect());
    } else {
        // `input` is reused between frames, so without the defaults it would keep the sizes from
        // an earlier one.
        input.BackButton = SceneLayoutPlan::Input{}.BackButton;
        input.PlayButton = SceneLayoutPlan::Input{}.PlayButton;
    }
    input.HudMargin = UIMainMenu::HudMargin;
    input.HudGap = UIMainMenu::HudGap;
}

void SceneLayout::Apply()
{
    ReadInput(_input);
    const SceneLayoutPlan::Input& input = _input;
    if (input.Screen.x <= 0 || input.Screen.y <= 0)
        return;
    if (!_hasPlan || !SameInput(input, _planned)) {
        _plan = SceneLayoutPlan::Make(input);
        _planned = input;
        _hasPlan = true;
    }
    ApplyPlan();
}

void SceneLayout::ApplyPlan()
{
    const Vec2 screen = _planned.Screen;
    const auto asFraction = [&](Vec2 point) { return point / screen; };
    SetAnchors(*_background->Parent(), asFraction(_plan.Picture.Min()), asFraction(_plan.Picture.Max()));
    SetAnchors(*_area, asFraction(_plan.Tray.Min()), asFraction(_plan.Tray.Max()));

    // The tray's own node lies over the area, inset, wherever the area's parent puts it.
    const Node& parent = *GetNode().Parent();
    const auto inParent = [&](Vec2 world) {
        return (parent.InverseTransformPoint(world) - parent.Rect().Min()) / parent.Size();
    };
    // Read after _area got its new anchors above, since the tray's node follows these corners.
    const auto corners = _area->WorldCorners();
    const Vec2 inset(SceneLayoutPlan::TrayInset);
    SetAnchors(GetNode(), inParent(corners[0]), inParent(corners[2]), inset, -inset);
    PlaceInTray(*_bank, _plan.Bank);
    PlaceInTray(*_hud, _plan.Hud);
    PlaceCells();
}

// `area` is in the plan's units, which are the tray's.
void SceneLayout::PlaceInTray(Node& node, const Rectangle& area)
{
    // The node is stretched over the tray's inset panel, so its offsets count from the panel's
    // corners. With an inset of 10, a tray from 0 to 300 has a panel from 10 to 290, and an area
    // from 20 to 280 gets offsets of 10 and -10.
    const Rectangle panel = _plan.Tray.Grown(-SceneLayoutPlan::TrayInset);
    SetAnchors(node, Vec2(0), Vec2(1), area.Min() - panel.Min(), area.Max() - panel.Max());
}
