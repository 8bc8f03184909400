/*
 * Measures how much of the node the sliced borders would fill, and sets the image's
 * pixels-per-unit multiplier to match.
 */
#include "ui/widgets/UISliced.h"

#include "engine/canvas/Image.h"
#include "engine/scene/FieldList.h"

void UISliced::ListFields(FieldList& fields)
{
    fields.Add("_capsule", _capsule);
}

void UISliced::FitBorders()
{
    Image& image = GetNode().Get<Image>();
    const Ref<Sprite> sprite = image.GetSprite();
    const Vec2 size = GetNode().Size();
    if (!sprite || size.x <= 0 || size.y <= 0)
        return;
    const Vec4 border = sprite->Border() / sprite->PixelsPerUnit();
    // Two borders of 60 on a side of 100 fill 1.2, and that multiplier shrinks each to 50. At 0.5
    // a capsule takes 0.5, which enlarges its borders, while other images stay at 1.
    const float filled = std::max((border.x + border.z) / size.x, (border.y + border.w) / size.y);
    const float multiplier = _capsule ? filled : std::max(1.f, filled);
    if (multiplier > 0 && std::abs(multiplier - image.PixelsPerUnitMultiplier()) > 0.001f)
        image.SetPixelsPerUnitMultiplier(multiplier);
}
