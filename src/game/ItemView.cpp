/*
 * Shows an item's picture, or a baked outline in its place, in a rectangle that may be padded
 * beyond the item. Size, pivot and padding are kept apart, and ApplyRect combines them whenever
 * one changes. The static functions work out sizes without needing a view.
 */
#include "game/ItemView.h"

#include "engine/canvas/RawImage.h"
#include "engine/scene/FieldList.h"

#include <limits>

namespace {

// A side with no extent, such as the one below a pivot at the very bottom, sets no limit.
float Room(float zoneExtent, float spriteExtent)
{
    constexpr float Negligible = 0.001f;
    const bool limits = zoneExtent > Negligible && spriteExtent > Negligible;
    return limits ? zoneExtent / spriteExtent : std::numeric_limits<float>::max();
}

float Room(Vec2 zoneExtent, Vec2 spriteExtent)
{
    return std::min(Room(zoneExtent.x, spriteExtent.x), Room(zoneExtent.y, spriteExtent.y));
}

} // namespace

void ItemView::ListFields(FieldList& fields)
{
    fields.Add("_image", _image);
}

void ItemView::AttachTo(Node& parent, Vec2 anchor)
{
    Rect().SetParent(parent);
    Rect().SetAnchor(anchor);
    Rect().SetPosition(Vec2(0));
    Rect().SetRotation(0);
    Rect().SetScale(1);
}

void ItemView::CenterInParent()
{
    Rect().SetAnchor(Vec2(0.5f));
    // Makes up for an off-centre pivot: with the pivot at the bottom of a rectangle 100 high, it
    // goes (0 - 0.5) * 100 = 50 below the parent's centre, and the picture sits in the middle.
    Rect().SetPosition((Rect().Pivot() - 0.5f) * Rect().SizeDelta());
}

void ItemView::Show(Ref<PuzzleItem> item, Vec2 size, Vec2 pivot)
{
    _item = item;
    _image->ShowSprite(item->Sprite());
    _image->SetPreserveAspect(false);
    _pivot = pivot;
    Resize(size);
}

void ItemView::Resize(Vec2 size)
{
    _size = size;
    ApplyRect();
}

void ItemView::SetNormal()
{
    _image->SetMaterial(nullptr);
    _image->SetColor(Color::White);
    _padScale = Vec2(1);
    ApplyRect();
}

void ItemView::SetOutline(Ref<Texture> texture, Vec2 quadScale)
{
    _image->SetEnabled(false);
    // The child is made once and reused for later textures. It takes no hits.
    if (!_outline) {
        Node& node = Rect().CreateChild("Outline");
        node.Stretch();
        _outline = node.Add<RawImage>();
        _outline->SetHitTarget(false);
    }
    _outline->SetTexture(texture);
    _padScale = quadScale;
    ApplyRect();
}

void ItemView::AwaitOutline()
{
    _image->SetEnabled(false);
}

// The item keeps its pivot point while the rectangle grows around it.
void ItemView::ApplyRect()
{
    Rect().SetSizeDelta(_size * _padScale);
    // With a pivot of 0 and a width of 100 padded by 1.5, the new pivot is -0.5 / 1.5 + 0.5 = 1/6.
    // That is 25 into the 150, just where the item's own edge lies.
    Rect().SetPivot((_pivot - 0.5f) / _padScale + 0.5f);
}

Vec2 ItemView::GetFreeSize(const PuzzleItem& item, float standard)
{
    const Vec2 art = item.ArtSize();
    const float side = item.Scale() * standard;
    const float area = art.x * art.y;
    // Art of 200 by 50 with a side of 50 gives a factor of 50 / 100, so 100 by 25, whose area is
    // 50 squared. Art without area becomes a plain square.
    return area > 0 ? art * (side / std::sqrt(area)) : Vec2(side);
}

float ItemView::GetZoneFit(Vec2 size, Vec2 itemPivot, Vec2 zoneSize, Vec2 zonePivot)
{
    // Each side of the pivot is checked on its own. With a zone 100 wide and pivot 0.5, an item 80
    // wide with pivot 0.25 has 50 / 20 on the left but 50 / 60 on the right, so it shrinks to
    // about 0.83.
    return std::min({1.f, Room(zoneSize * zonePivot, size * itemPivot),
                     Room(zoneSize * (1.f - zonePivot), size * (1.f - itemPivot))});
}

Vec2 ItemView::GetSize(const PuzzleItem& item, Vec2 itemPivot, Vec2 zoneSize, Vec2 zonePivot, float standard,
                       float sceneFit)
{
    const Vec2 size = GetFreeSize(item, standard) * sceneFit;
    // The scene's factor is applied first, so the zone shrinks only what is still too large.
    return size * GetZoneFit(size, itemPivot, zoneSize, zonePivot);
}

Vec2 ItemView::Fit(Ref<::Sprite> sprite, Vec2 box)
{
    const Vec2 size = sprite ? sprite->Size() : Vec2(0);
    // Without a usable shape, the whole box is the answer.
    if (std::min({size.x, size.y, box.x, box.y}) <= 0)
        return box;
    return size * std::min(box.x / size.x, box.y / size.y);
}
