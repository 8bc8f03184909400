/*
 * Draws a picture as a card amid a blurred copy of itself that fills the screen around it, or just
 * the surroundings and edge when used as a frame. Show sets up the material and has Bake fetch the
 * blurred copy from a cache that images share, and FillMesh then splits the area into bands, one
 * shader pass each. Positions are in card units, where the picture spans 0 to 1 and the node -1 to
 * 2. A copy lives in the cache while its user count is above zero, so Bake and ReleaseTexture must
 * stay paired.
 */
#include "game/SceneMirrorImage.h"

#include "engine/base/Lists.h"
#include "engine/base/Static.h"
#include "engine/render/Gpu.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

#include <list>

namespace {

// In pixels of the picture.
constexpr float Inset = 3;
// Corner and Shadow have to fit within HoleInset, since the edge pass is drawn only that far to
// either side of the card's edge.
constexpr float Corner = 0.035f;
constexpr float Shade = 0.66f;
const Vec4 Shadow(0.55f, 0.03f, 0.012f, 0);
// How far the card's corners and its shadow reach from its edge, at most.
constexpr float HoleInset = 0.06f;

// A power of two, because Render halves its way down to exactly this divisor.
constexpr int Downscale = 16;
constexpr float BlurSteps[] = {1.0f, 1.6f, 2.2f};
constexpr int CacheKeep = 6;

enum ShaderPass { EdgePass = 0, SurroundingsPass = 1, PicturePass = 2 };

// The blurred copies, from the one used longest ago to the latest.
struct BlurCache {
    // Users counts the images that show the copy; they hold it without owning it, so it may go
    // only at zero.
    struct Baked {
        Ref<Texture> Picture;
        std::unique_ptr<RenderTexture> Copy;
        int Users = 0;
    };

    std::list<Baked> Copies;
    std::unique_ptr<Material> Blur = Material::FromShader("SceneMirrorBlur");

    void Trim()
    {
        // Drops the unused copies that were used longest ago. With 8 unused, the count runs 8, 7,
        // 6 against CacheKeep, so the first two go; copies in use neither go nor lower the count.
        auto unused = std::count_if(Copies.begin(), Copies.end(), [](const Baked& baked) { return baked.Users == 0; });
        Copies.remove_if([&](const Baked& baked) { return baked.Users == 0 && unused-- > CacheKeep; });
    }
};

int Shrunk(int pixels, int divisor)
{
    return std::max(pixels / divisor, 1);
}

void Render(Texture& source, RenderTexture& target)
{
    RenderTexture::Temporary smaller;
    // A picture 1024 wide goes through 512, 256 and 128 to 64. The last temporary has the target's
    // size and serves as the other side of the blur below.
    for (int divisor = 2; divisor <= Downscale; divisor *= 2) {
        auto next = RenderTexture::GetTemporary(Shrunk(source.Width(), divisor), Shrunk(source.Height(), divisor));
        Gpu::Blit(smaller ? *smaller : source, *next);
        smaller = std::move(next);
    }
    Gpu::Blit(*smaller, target);

    // Without the blur shader, the target still holds the shrunken picture.
    Material* blur = Static<BlurCache>().Blur.get();
    if (!blur)
        return;
    // Each step blurs across into the temporary and then up back into the target, so the result
    // ends in the target.
    for (const float step : BlurSteps) {
        blur->SetVector("_BlurStep", {step, 0, 0, 0});
        Gpu::Blit(target, *smaller, blur);
        blur->SetVector("_BlurStep", {0, step, 0, 0});
        Gpu::Blit(*smaller, target, blur);
    }
}

} // namespace

SceneMirrorImage& SceneMirrorImage::Build(Node& parent, int sibling, Ref<Texture> picture)
{
    SceneMirrorImage& image = Add(parent, picture);
    image.GetNode().SetSiblingIndex(sibling);
    return image;
}

SceneMirrorImage& SceneMirrorImage::BuildFrame(Node& parent, Ref<Texture> picture, float cardTop)
{
    SceneMirrorImage& image = Add(parent, picture);
    // Has to follow Add, since Show sets _Card to the full picture.
    image._cardRect.height = cardTop;
    image._hole = image._cardRect.Grown(-HoleInset);
    if (image._card) {
        image._card->SetFloat("_Frame", 1);
        image._card->SetVector("_Card", {0, 0, 1, cardTop});
    }
    return image;
}

SceneMirrorImage& SceneMirrorImage::Add(Node& parent, Ref<Texture> picture)
{
    Node& node = parent.CreateChild("Mirror");
    // One parent size further on each side, which is where the thirds in AddPatch come from.
    node.SetAnchors(Vec2(-1), Vec2(2));
    node.SetOffsets(Vec2(0), Vec2(0));
    auto& image = node.Add<SceneMirrorImage>();
    image.SetHitTarget(false);
    image.Show(picture);
    return image;
}

SceneMirrorImage::~SceneMirrorImage() = default;

void SceneMirrorImage::Show(Ref<Texture> picture)
{
    _picture = picture;
    _card = Material::FromShader("SceneMirror");
    SetMaterial(_card.get());
    if (!_card)
        return;
    _card->SetVector("_Inset", {Inset / picture->Size(), 0, 0});
    _card->SetFloat("_Aspect", picture->Size().x / picture->Size().y);
    _card->SetFloat("_Corner", Corner);
    _card->SetFloat("_Shade", Shade);
    _card->SetVector("_Shadow", Shadow);
    _card->SetVector("_Card", {0, 0, 1, 1});
    Bake();
}

void SceneMirrorImage::Bake()
{
    ReleaseTexture();
    auto& copies = Static<BlurCache>().Copies;
    auto baked = std::find_if(copies.begin(), copies.end(), [&](const auto& copy) { return copy.Picture == _picture; });
    if (baked == copies.end()) {
        auto copy = std::make_unique<RenderTexture>("CardBlur", Shrunk(_picture->Width(), Downscale),
                                                    Shrunk(_picture->Height(), Downscale));
        Render(*_picture, *copy);
        baked = copies.insert(copies.end(), {_picture, std::move(copy)});
    } else if (!baked->Copy->IsCreated()) {
        // Rendered into the same texture, so other images that hold this copy stay valid.
        Render(*_picture, *baked->Copy);
    }
    ++baked->Users;
    // Moving the copy to the end keeps the order by last use that Trim relies on.
    copies.splice(copies.end(), copies, baked);
    _heavy = *baked->Copy;
    _card->SetTexture("_HeavyTex", _heavy);
}

void SceneMirrorImage::ReleaseTexture()
{
    const RenderTexture* copy = std::exchange(_heavy, nullptr).Get();
    if (!copy)
        return;
    BlurCache& cache = Static<BlurCache>();
    // Found by the copy and not by _picture, which Show has already replaced by now. The copy is
    // still in the list, as its count is above zero.
    --FindIf(cache.Copies, [&](const BlurCache::Baked& baked) { return baked.Copy.get() == copy; })->Users;
    cache.Trim();
}

void SceneMirrorImage::OnApplicationPause(bool paused)
{
    if (!paused && _picture && _heavy && !_heavy->IsCreated())
        Render(*_picture, *_heavy);
}

bool SceneMirrorImage::IsOpaque() const
{
    return _card && _picture && !IsFrame() && GetColor().a >= 1;
}

void SceneMirrorImage::FillMesh(Mesh& mesh)
{
    const Rectangle rect = GetNode().Rect();
    if (!_card || !_picture || rect.width <= 0 || rect.height <= 0)
        return;
    // On a tall screen, one picture further does not reach the far edge.
    Rectangle whole{-1, -1, 3, 3};
    for (const Vec2& corner : World::Root().WorldCorners())
        whole = whole.Including((GetNode().InverseTransformPoint(corner) - rect.Min()) / rect.Size() * 3.f - 1.f);
    const Rectangle outside = _cardRect.Grown(HoleInset);
    const Rectangle inside = _cardRect.Grown(-HoleInset);

    mesh.BeginSection(SurroundingsPass, true);
    AddRing(mesh, whole, outside);
    mesh.BeginSection(EdgePass, !IsFrame());
    AddRing(mesh, outside, inside);
    if (!IsFrame()) {
        mesh.BeginSection(PicturePass, true);
        AddPatch(mesh, inside);
    }
}

void SceneMirrorImage::AddPatch(Mesh& mesh, const Rectangle& patch) const
{
    const Rectangle rect = GetNode().Rect();
    // Card units to shares of the node: the card's 0 to 1 becomes the middle third.
    const Rectangle uv = Rectangle::FromCorners((patch.Min() + 1.f) / 3.f, (patch.Max() + 1.f) / 3.f);
    mesh.AddQuad(Rectangle::FromCorners(rect.PointAt(uv.Min()), rect.PointAt(uv.Max())), GetColor(), uv);
}

void SceneMirrorImage::AddRing(Mesh& mesh, const Rectangle& outer, const Rectangle& inner) const
{
    // Bottom and top take the full width and the sides only the height between, so no patch
    // overlaps another and blended edges are not drawn twice.
    AddPatch(mesh, Rectangle::FromCorners(outer.Min(), {outer.Right(), inner.y}));
    AddPatch(mesh, Rectangle::FromCorners({outer.x, inner.Top()}, outer.Max()));
    AddPatch(mesh, Rectangle::FromCorners({outer.x, inner.y}, {inner.x, inner.Top()}));
    AddPatch(mesh, Rectangle::FromCorners({inner.Right(), inner.y}, {outer.Right(), inner.Top()}));
}
