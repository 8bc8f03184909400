/*
 * Makes plain pictures, either from a pool or as lasting children, and gives both the same
 * starting state. AddTo puts the component and its image on a node, for Create each time and for
 * Get only when the template builds its blank node. Both then pass through SetUp.
 */
#include "core/pools/UIPooledImage.h"

#include "core/pools/PoolService.h"
#include "engine/base/Static.h"

UIPooledImage& UIPooledImage::Get(Node& parent, Ref<Sprite> sprite, Color color, Vec2 size)
{
    struct Source {
        Ref<Template> Blank = Template::Define("UIPooledImage", [] {
            auto node = std::make_unique<Node>("UIPooledImage");
            AddTo(*node);
            return node;
        });
    };
    return PoolService::Get<UIPooledImage>(*Static<Source>().Blank, parent).SetUp(sprite, color, size);
}

UIPooledImage& UIPooledImage::Create(Node& parent, Ref<Sprite> sprite, Color color, Vec2 size)
{
    return AddTo(parent.CreateChild("Scenery")).SetUp(sprite, color, size);
}

void UIPooledImage::Release()
{
    PoolService::Release(this);
}

void UIPooledImage::ReleaseAndForget(Ref<UIPooledImage>& image)
{
    PoolService::Release(std::exchange(image, nullptr));
}

UIPooledImage& UIPooledImage::AddTo(Node& node)
{
    UIPooledImage& added = node.Add<UIPooledImage>();
    // The leading colons name the engine's type, which the method Image of this class hides.
    added._image = node.Add<::Image>();
    return added;
}

UIPooledImage& UIPooledImage::SetUp(Ref<Sprite> sprite, Color color, Vec2 size)
{
    // A pooled picture may still carry its last user's settings, so whatever a user can change has
    // to be set again here.
    Node& rect = Rect();
    rect.SetAnchor(Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetPosition({0, 0});
    rect.SetScale(1);
    rect.SetRotation(0);
    rect.SetSize(size);

    ::Image& image = Image();
    image.SetType(ImageType::Simple);
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetPreserveAspect(false);
    image.SetHitTarget(false);
    image.SetEnabled(true);
    image.SetRenderAlpha(1);
    return *this;
}
