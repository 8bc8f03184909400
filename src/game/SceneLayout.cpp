#include "game/SceneLayout.h"

#include "engine/canvas/AspectFitter.h"
#include "engine/scene/FieldList.h"

namespace {

// The least share of the screen that the bank keeps.
constexpr float MinBankLeft = 0.151f;
constexpr float MinBankBottom = 0.2f;
// A screen this close to the picture's own shape still has the bank at the left.
constexpr float Ambiguous = 0.02f;
constexpr float TrayInset = 12;

void SetAnchors(Node& node, Vec2 min, Vec2 max, float inset = 0)
{
    const auto near = [](Vec2 a, Vec2 b, float limit) { return LengthSquared(a - b) < limit; };
    if (near(node.AnchorMin(), min, 1e-8f) && near(node.AnchorMax(), max, 1e-8f) &&
        near(node.OffsetMin(), Vec2(inset), 1e-10f) && near(node.OffsetMax(), Vec2(-inset), 1e-10f))
        return;
    node.SetAnchors(min, max);
    node.SetOffsets(Vec2(inset), Vec2(-inset));
}

} // namespace

void SceneLayout::ListFields(FieldList& fields)
{
    fields.Add("_background", _background);
    fields.Add("_area", _area);
}

void SceneLayout::Apply()
{
    const Vec2 screen = _area->Parent()->Size();
    if (screen.x <= 0 || screen.y <= 0)
        return;
    const float aspect = _background->Get<AspectFitter>().AspectRatio();
    Node& board = *_background->Parent();

    _atBottom = screen.x / screen.y < aspect * (1 - Ambiguous);
    if (_atBottom) {
        const float height = std::min(screen.x / aspect, screen.y * (1 - MinBankBottom));
        const float margin = (1 - aspect * height / screen.x) / 2;
        const float split = 1 - height / screen.y;
        SetAnchors(board, {margin, split}, {1 - margin, 1});
        SetAnchors(*_area, {0, 0}, {1, split});
    } else {
        const float width = std::min(aspect * screen.y, screen.x * (1 - MinBankLeft));
        const float margin = (1 - width / aspect / screen.y) / 2;
        const float split = 1 - width / screen.x;
        SetAnchors(board, {split, margin}, {1, 1 - margin});
        SetAnchors(*_area, {0, 0}, {split, 1});
    }
    CoverBankArea();
}

void SceneLayout::CoverBankArea()
{
    const Node& parent = *GetNode().Parent();
    const auto asFraction = [&](Vec2 world) {
        return (parent.InverseTransformPoint(world) - parent.Rect().Min()) / parent.Size();
    };
    const auto corners = _area->WorldCorners();
    SetAnchors(GetNode(), asFraction(corners[0]), asFraction(corners[2]), TrayInset);
}
