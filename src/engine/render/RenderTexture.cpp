/*
 * Lends out textures to draw into and recycles them through a shared pool. GetTemporary takes one
 * of the wanted size from the pool or makes a new one, and the deleter of the borrowed pointer
 * puts it back instead of destroying it. Room on the GPU is made when a texture is first bound as
 * a target.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Lists.h"
#include "engine/base/Static.h"
#include "engine/render/GraphicsDevice.h"

namespace {

constexpr int MaxIdleDrawings = 3;

struct TemporaryPool {
    struct Entry {
        std::unique_ptr<RenderTexture> Spare;
        int IdleDrawings = 0;
    };

    std::vector<Entry> Idle;
};

} // namespace

RenderTexture::RenderTexture(std::string name, int width, int height) : Texture(std::move(name), width, height) {}

RenderTexture::Temporary RenderTexture::GetTemporary(int width, int height)
{
    auto& idle = Static<TemporaryPool>().Idle;
    auto* entry = FindIf(idle, [&](const auto& each) { return each.Spare->Size() == Vec2(width, height); });
    if (!entry)
        return Temporary(new RenderTexture("Temporary", width, height));
    // Released before the entry is erased, or erasing would destroy the texture.
    Temporary texture(entry->Spare.release());
    idle.erase(idle.begin() + (entry - idle.data()));
    return texture;
}

void RenderTexture::GiveBack::operator()(RenderTexture* texture) const
{
    // Where frames go undrawn nothing trims the pool, so it is bounded as well.
    constexpr std::size_t MaxIdle = 16;
    auto& idle = Static<TemporaryPool>().Idle;
    // Returned textures join at the back, so the front one has been idle longest.
    if (idle.size() == MaxIdle)
        idle.erase(idle.begin());
    idle.push_back({std::unique_ptr<RenderTexture>(texture)});
}

void RenderTexture::TrimTemporaries()
{
    auto& idle = Static<TemporaryPool>().Idle;
    for (TemporaryPool::Entry& entry : idle)
        ++entry.IdleDrawings;
    // Counted first, so an entry survives three trims and goes at the fourth.
    std::erase_if(idle, [](const auto& entry) { return entry.IdleDrawings > MaxIdleDrawings; });
}

void RenderTexture::BindAsTarget()
{
    if (!IsOnGpu())
        Allocate(nullptr);
    GraphicsDevice::Get().TargetTexture(_handle, Width(), Height());
}

Pixels RenderTexture::ReadPixels() const
{
    // Nothing drawn reads as transparent black of the full size.
    if (!IsOnGpu())
        return {Width(), Height(), Bytes(static_cast<std::size_t>(Width()) * Height() * 4)};
    return GraphicsDevice::Get().ReadTexture(_handle, Width(), Height());
}
