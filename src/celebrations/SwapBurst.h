#pragma once

#include "celebrations/IPooledPiece.h"
#include "core/pools/UIPooledImage.h"

// A short flash with turning rays and a ring, played where one picture turns into another. Pooled.
class SwapBurst final : public Component, public IPooledPiece {
public:
    void ListFields(FieldList& fields) override;

    void Play(float size);
    void ReturnToPool() override;

private:
    Routine BurstRoutine();
    void Apply(float time, float startAngle);

    Ref<Sprite> _flashSprite;
    Ref<Sprite> _raysSprite;
    Ref<Sprite> _ringSprite;
    Color _glowColor = Color::FromBytes(255, 210, 74);
    float _flashScale = 2.2f;
    float _raysScale = 2.8f;
    float _ringScale = 1.9f;
    float _flashTime = 0.55f;
    float _raysTime = 1.1f;
    float _ringTime = 0.5f;
    float _flashAlpha = 0.85f;
    float _raysAlpha = 0.55f;
    float _raysSpin = 70;

    Ref<UIPooledImage> _flash;
    Ref<UIPooledImage> _rays;
    Ref<UIPooledImage> _ring;
};
