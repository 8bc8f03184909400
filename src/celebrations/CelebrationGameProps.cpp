// The pictures, sparkles and effects that a celebration puts on its stage.
#include "celebrations/CelebrationGame.h"
#include "celebrations/SwapBurst.h"
#include "core/pools/PoolService.h"

// With the anchor in the parent's lower left corner and the pivot in the middle, `at` is where the
// node's centre lies, measured from that corner.
void CelebrationGame::PutOnStage(Node& node, Vec2 at)
{
    node.SetAnchor({0, 0});
    node.SetPivot(Vec2(0.5f));
    node.SetPosition(at);
}

// The cover is centred across the stage and starts at its bottom, so surplus height runs past the
// top. A cover 2000 wide on a stage 1000 wide gives x = -500. The caller gets this rectangle in
// stage units.
Rectangle CelebrationGame::MakeBackdrop(std::string name)
{
    // CoverSize reads the picture's size, so the background has to be there first.
    Require(StageBackground(), "_backgroundSprite");
    const Vec2 size = CoverSize(Size());
    const Rectangle cover{(Size().x - size.x) / 2, 0, size.x, size.y};
    MakeImage(std::move(name), StageBackground(), Color::White, size, cover.Center()).GetNode().SetAsFirstSibling();
    return cover;
}

Image& CelebrationGame::MakeImage(std::string name, Ref<Sprite> sprite, Color color, Vec2 size, Vec2 position)
{
    Node& node = GetNode().CreateChild(std::move(name));
    PutOnStage(node, position);
    node.SetSize(size);
    Image& image = node.Add<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetPreserveAspect(!!sprite);
    image.SetHitTarget(false);
    return image;
}

UIPooledImage& CelebrationGame::Place(Ref<Sprite> sprite, Color color, Vec2 size, Vec2 at, bool scenery)
{
    UIPooledImage& image = (scenery ? UIPooledImage::Create : UIPooledImage::Get)(GetNode(), sprite, color, size);
    PutOnStage(image.Rect(), at);
    image.Image().SetPreserveAspect(!!sprite);
    // Free releases only what is listed here.
    _images.emplace_back(image);
    return image;
}

void CelebrationGame::Free(Ref<UIPooledImage>& image)
{
    // One that is no longer listed has been freed already, and may be somebody else's by now.
    if (std::erase(_images, image) > 0)
        UIPooledImage::ReleaseAndForget(image);
    image = nullptr;
}

Node& CelebrationGame::MakeAnchor(Vec2 at)
{
    // Entries that have become null go first, so that they do not pile up.
    std::erase(_anchors, nullptr);
    Node& anchor = GetNode().CreateChild("HintAnchor");
    PutOnStage(anchor, at);
    _anchors.emplace_back(anchor);
    return anchor;
}

// The new set joins `_sparkles`, which UpdateSparkles advances. An owner that also updated it
// directly would age it twice a frame.
CelebrationSparkles& CelebrationGame::MakeSparkles(Ref<Sprite> sprite, Color color)
{
    return _sparkles.emplace_back(GetNode(), sprite, color);
}

void CelebrationGame::UpdateSparkles(float dt)
{
    for (CelebrationSparkles& sparkles : _sparkles)
        sparkles.Update(dt);
}

PooledParticleEffect& CelebrationGame::PlayEffect(Ref<Template> effectTemplate, Vec2 at, float size, Color tint,
                                                  float designSize)
{
    PooledParticleEffect& effect = PoolService::Get<PooledParticleEffect>(*effectTemplate, GetNode());
    MoveEffect(effect, at);
    // An effect designed at 150 and wanted at 300 gets scale 2, so `designSize` must not be zero.
    effect.GetNode().SetScale(size / designSize);
    effect.SetSpace(GetNode());
    effect.Tint(tint);
    effect.Play();
    return effect;
}

void CelebrationGame::MoveEffect(PooledParticleEffect& effect, Vec2 at)
{
    PutOnStage(effect.GetNode(), at);
}

void CelebrationGame::PlaySwapBurst(Ref<Template> burstTemplate, Vec2 at, float size, Node& behind)
{
    SwapBurst& burst = PoolService::Get<SwapBurst>(*burstTemplate, GetNode());
    PutOnStage(burst.GetNode(), at);
    // Taking over the index of `behind` puts the burst just beneath it, which works only if both
    // are children of this node.
    burst.GetNode().SetSiblingIndex(behind.SiblingIndex());
    burst.Play(size);
}
