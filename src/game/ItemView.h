#pragma once

#include "core/content/PuzzleItem.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Template.h"

class RawImage;

// The picture of an item, or its outline, as pieces and cells show it; and the rules by which an item is sized.
class ItemView final : public Component {
public:
    static ItemView& Create(const Template& source, Node& parent) { return source.Instantiate<ItemView>(parent); }

    void ListFields(FieldList& fields) override;

    Ref<PuzzleItem> Item() const { return _item; }
    ::Image& Image() const { return *_image; }
    Ref<::Sprite> Sprite() const { return _image->GetSprite(); }
    Vec2 Size() const { return _size; }
    Vec2 Pivot() const { return _pivot; }
    Node& Rect() const { return GetNode(); }
    Vec2 WorldCenter() const { return GetNode().WorldCenter(); }

    void AttachTo(Node& parent, Vec2 anchor);
    void CenterInParent();
    void Show(Ref<PuzzleItem> item, Vec2 size, Vec2 pivot);
    void Resize(Vec2 size);
    void SetNormal();
    // Shows the texture in place of the picture, `quadScale` times as large as the item.
    void SetOutline(Ref<Texture> texture, Vec2 quadScale);
    // Shows nothing until the outline is set, rather than the picture that it stands for.
    void AwaitOutline();
    void SetRaycastTarget(bool isTarget) { _image->SetHitTarget(isTarget); }

    // The item's own shape, with the area of a square of side `standard` times its scale.
    static Vec2 GetFreeSize(const PuzzleItem& item, float standard);
    // The largest factor, at most 1, at which an item with its pivot on the zone's pivot stays inside the zone.
    static float GetZoneFit(Vec2 size, Vec2 itemPivot, Vec2 zoneSize, Vec2 zonePivot);
    static Vec2 GetSize(const PuzzleItem& item, Vec2 itemPivot, Vec2 zoneSize, Vec2 zonePivot, float standard,
                        float sceneFit);
    // The sprite's shape, as large as fits in the box.
    static Vec2 Fit(Ref<::Sprite> sprite, Vec2 box);

private:
    void ApplyRect();

    Ref<::Image> _image;

    Ref<RawImage> _outline;
    Ref<PuzzleItem> _item;
    Vec2 _size;
    Vec2 _pivot{0.5f};
    Vec2 _padScale{1};
};
