/*
 * Works out the wanted size from the mode, the ratio and the parent, and applies it to the node.
 * The setters and the component's callbacks all end in Refit.
 */
#include "engine/canvas/AspectFitter.h"

#include "engine/scene/FieldList.h"

void ReadField(const FieldValue& value, AspectMode& field)
{
    field =
        static_cast<AspectMode>(ReadChoice(value, {"Fit", "Envelope", "WidthControlsHeight", "HeightControlsWidth"}));
}

void AspectFitter::ListFields(FieldList& fields)
{
    fields.Add("_mode", _mode);
    fields.Add("_aspectRatio", _aspectRatio);
}

void AspectFitter::SetMode(AspectMode mode)
{
    _mode = mode;
    Refit();
}

void AspectFitter::SetAspectRatio(float ratio)
{
    _aspectRatio = ratio;
    Refit();
}

void AspectFitter::Refit()
{
    // Resizing the node can lead back here through OnRectResized, which _isFitting stops. The
    // negated comparison also turns away a ratio that is not a number.
    if (_isFitting || !IsActiveAndEnabled() || !GetNode().Parent() || !(_aspectRatio > 0))
        return;
    _isFitting = true;
    Node& node = GetNode();
    if (_mode == AspectMode::Fit || _mode == AspectMode::Envelope) {
        // Stretched anchors make the parent's resizing reach this node.
        node.SetAnchors(Vec2(0), Vec2(1));
        node.SetPosition(Vec2(0));
    }
    if (const Vec2 size = WantedSize(); Distance(size, node.Size()) > 0.001f)
        node.SetSize(size);
    _isFitting = false;
}

// In a parent of 400 by 300 with ratio 2, Fit takes the height min(300, 200) and gives 400 by 200,
// while Envelope takes max(300, 200) and gives 600 by 300.
Vec2 AspectFitter::WantedSize() const
{
    const Vec2 own = GetNode().Size();
    const Vec2 room = GetNode().Parent()->Size();
    float height = own.y;
    if (_mode == AspectMode::Fit)
        height = std::min(room.y, room.x / _aspectRatio);
    else if (_mode == AspectMode::Envelope)
        height = std::max(room.y, room.x / _aspectRatio);
    else if (_mode == AspectMode::WidthControlsHeight)
        height = own.x / _aspectRatio;
    return {height * _aspectRatio, height};
}
