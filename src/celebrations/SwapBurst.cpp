/*
 * Plays a flash, turning rays and a ring, each with its own length but all read from one clock.
 * Play takes the images with alpha 0 and starts the routine, which calls Apply every frame until
 * the longest of the three is over and then returns everything to the pool.
 */
#include "celebrations/SwapBurst.h"

#include "core/pools/PoolService.h"
#include "engine/base/Easing.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

// Up to 1 by the time `rise`, then down again.
float Pulse(float t, float rise)
{
    // With a rise of 0.12, t = 0.06 gives 0.5 and t = 0.12 gives the full 1. The rise must stay
    // below 1, or the way down would divide by zero at its end.
    return t < rise ? t / rise : 1 - EaseIn((t - rise) / (1 - rise));
}

} // namespace

void SwapBurst::ListFields(FieldList& fields)
{
    fields.Add("_flashSprite", _flashSprite);
    fields.Add("_raysSprite", _raysSprite);
    fields.Add("_ringSprite", _ringSprite);
    fields.Add("_glowColor", _glowColor);
    fields.Add("_flashScale", _flashScale);
    fields.Add("_raysScale", _raysScale);
    fields.Add("_ringScale", _ringScale);
    fields.Add("_flashTime", _flashTime);
    fields.Add("_raysTime", _raysTime);
    fields.Add("_ringTime", _ringTime);
    fields.Add("_flashAlpha", _flashAlpha);
    fields.Add("_raysAlpha", _raysAlpha);
    fields.Add("_raysSpin", _raysSpin);
}

void SwapBurst::Play(float size)
{
    _rays = UIPooledImage::Get(GetNode(), _raysSprite, _glowColor.WithAlpha(0), Vec2(size * _raysScale));
    _flash = UIPooledImage::Get(GetNode(), _flashSprite, _glowColor.WithAlpha(0), Vec2(size * _flashScale));
    _ring = UIPooledImage::Get(GetNode(), _ringSprite, Color::White.WithAlpha(0), Vec2(size * _ringScale));
    StartRoutine(BurstRoutine());
}

void SwapBurst::ReturnToPool()
{
    // Apply uses all three images, so the routine has to end before they are released.
    StopAllRoutines();
    for (Ref<UIPooledImage>* image : {&_flash, &_rays, &_ring})
        UIPooledImage::ReleaseAndForget(*image);
    PoolService::Release(this);
}

Routine SwapBurst::BurstRoutine()
{
    // A random start keeps bursts that play close together from showing the same rays.
    const float startAngle = Random::Range(0, 360);
    const float duration = std::max(_flashTime, std::max(_raysTime, _ringTime));
    for (float time = 0; time < duration; time += Time::Delta()) {
        Apply(time, startAngle);
        co_await NextFrame();
    }
    ReturnToPool();
}

void SwapBurst::Apply(float time, float startAngle)
{
    const float flash = InverseLerp(0, _flashTime, time);
    _flash->Rect().SetScale(0.35f + 0.8f * EaseOut(flash));
    _flash->Image().SetAlpha(_flashAlpha * Pulse(flash, 0.12f));

    const float rays = InverseLerp(0, _raysTime, time);
    _rays->Rect().SetRotation(startAngle + _raysSpin * time);
    // The ease's input gets to 1 after 0.4 of the rays' time, 0.44 seconds by default, so they
    // open quickly and spend the rest fading.
    _rays->Rect().SetScale(0.3f + 0.7f * EaseOut(2.5f * rays));
    _rays->Image().SetAlpha(_raysAlpha * Pulse(rays, 0.15f));

    const float ring = EaseOut(InverseLerp(0, _ringTime, time));
    _ring->Rect().SetScale(0.25f + 0.75f * ring);
    _ring->Image().SetAlpha(0.8f * (1 - ring));
}
