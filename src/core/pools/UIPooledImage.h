#pragma once

#include "engine/canvas/Image.h"

// A plain picture that is no hit target, centred on its parent. Those that come and go are pooled; scenery is not.
class UIPooledImage final : public Component {
public:
    static UIPooledImage& Get(Node& parent, Ref<Sprite> sprite, Color color, Vec2 size);
    // Not pooled: Release ignores it, and it lives as long as its parent.
    static UIPooledImage& Create(Node& parent, Ref<Sprite> sprite, Color color, Vec2 size);

    void Release();
    // Releases the image, if any, and empties the handle, which would otherwise soon name somebody else's picture.
    static void ReleaseAndForget(Ref<UIPooledImage>& image);

    ::Image& Image() const { return *_image; }
    Node& Rect() const { return GetNode(); }

private:
    static UIPooledImage& AddTo(Node& node);
    UIPooledImage& SetUp(Ref<Sprite> sprite, Color color, Vec2 size);

    Ref<::Image> _image;
};
