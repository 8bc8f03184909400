/*
 * Draws a sprite's outline and halo into a new texture, using one shared material that Setup has
 * to provide first. Bake works out the padding and the pixel density, then Render blurs the source
 * across and down into a smaller field and composes the result from field and source. HaloWidth
 * also sets the padding, so the halo has room inside the texture.
 */
#include "game/OutlineBaker.h"

#include "engine/base/Static.h"
#include "engine/render/Gpu.h"

namespace {

constexpr float MaxSide = 640;
constexpr int MinSide = 8;
constexpr int FieldDownscale = 2;
constexpr float Taps = 16;
constexpr float KernelSigmas = 3;
// The material's thickness is in pixels of an item of this size.
constexpr float ReferenceTexture = 512;
constexpr float OutlineReach = 1.2f;
constexpr float HaloReach = 0.875f;
constexpr float ShadeShift = 0.8f;
// In pixels.
constexpr float PadMargin = 3;

struct Baker {
    std::unique_ptr<Material> Look;
};

// `outline` and `halo` are the two widths, in pixels of the result.
void Render(Material& material, Texture& source, RenderTexture& result, float outline, float halo, float padScaleX)
{
    const int width = result.Width() / FieldDownscale;
    const int height = result.Height() / FieldDownscale;
    const float toField = static_cast<float>(width) / static_cast<float>(result.Width());
    // The wider of the two widths, in pixels of the smaller field, sets how far the blur has to
    // look.
    const float reach = std::max(outline + 1, halo) * toField;
    // Spreads the taps over three times the reach: a reach of 8 gives steps of 8 * 3 / 16 = 1.5
    // pixels.
    const float step = reach * KernelSigmas / Taps;
    const RenderTexture::Temporary across = RenderTexture::GetTemporary(width, height);
    const RenderTexture::Temporary field = RenderTexture::GetTemporary(width, height);

    // The tap spacing as a share of each width. Bake passes an outline of at least 1, so the
    // division holds.
    material.SetVector("_Sigma", {step / (outline * toField), step / reach, 0, 0});
    // The field spans the padded width. Multiplying by the padding turns the step into a share of
    // the item's own width.
    material.SetVector("_Step", {step / width * padScaleX, 0, 0, 0});
    Gpu::Blit(source, *across, &material, 0);
    material.SetVector("_Step", {0, step / height, 0, 0});
    Gpu::Blit(*across, *field, &material, 1);
    material.SetTexture("_FieldTex", *field);
    material.SetVector("_ShadeOffset", {0, reach * ShadeShift / height, 0, 0});
    Gpu::Blit(source, result, &material, 2);
    // The material outlives the temporary field, so it must not keep pointing to it.
    material.SetTexture("_FieldTex", nullptr);
}

} // namespace

void OutlineBaker::Setup(std::unique_ptr<Material> outlineMaterial)
{
    Static<Baker>().Look = std::move(outlineMaterial);
}

bool OutlineBaker::CanBake(const Sprite& sprite)
{
    // A sprite without a texture counts as ready, since there is nothing to wait for. Bake returns
    // null for it.
    return !sprite.GetTexture() || sprite.GetTexture()->IsReadyToDrawSmall();
}

float OutlineBaker::HaloWidth(float standard)
{
    const Material* material = Static<Baker>().Look.get();
    if (!material)
        return 0;
    // The thickness scales with the item: at a `standard` of 256 it is half of what the material
    // says.
    return material->GetFloat("_OutlineThickness") * standard / ReferenceTexture * material->GetFloat("_HaloSize") *
           HaloReach;
}

std::unique_ptr<RenderTexture> OutlineBaker::Bake(const Sprite& sprite, Vec2 size, float standard, float pixelsPerUnit,
                                                  Color fill, Vec2& padScale)
{
    // Set before the early return, so the caller has a usable scale even when the result is null.
    padScale = Vec2(1);
    Material* material = Static<Baker>().Look.get();
    // Written as a negated test so that NaN is turned away as well.
    if (!material || !sprite.GetTexture() || !(size.x > 0 && size.y > 0 && pixelsPerUnit > 0))
        return nullptr;

    const float thickness = material->GetFloat("_OutlineThickness") * standard / ReferenceTexture;
    const float halo = HaloWidth(standard);
    // Both sides get the halo and the margin, which is converted from pixels to units.
    const Vec2 padded = size + 2 * (PadMargin / pixelsPerUnit + halo);
    padScale = padded / size;
    // Caps the longer side: 400 by 200 units at 2 pixels each would be 800 wide, so the density
    // drops to 640 / 400 = 1.6 and the texture is 640 by 320.
    const float density = std::min(pixelsPerUnit, MaxSide / std::max(padded.x, padded.y));
    auto result = std::make_unique<RenderTexture>("CellOutline", std::max(MinSide, RoundToInt(density * padded.x)),
                                                  std::max(MinSide, RoundToInt(density * padded.y)));

    Texture& source = *sprite.GetTexture();
    material->SetColor("_FillColor", fill);
    material->SetVector("_Pad", {padScale, 0, 0});
    material->SetVector("_SpriteRect", {sprite.Rect().Min() / source.Size(), sprite.Size() / source.Size()});
    // Widths turn from units into pixels here, and a thin outline is kept at one pixel or more.
    Render(*material, source, *result, std::max(1.f, thickness * OutlineReach * density), halo * density, padScale.x);
    return result;
}
