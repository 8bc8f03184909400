#pragma once

#include "celebrations/IPooledPiece.h"
#include "celebrations/RainbowPalette.h"
#include "core/pools/PooledImageList.h"
#include "engine/base/Event.h"

// Shows the newly earned picture: it flies from where the goal happened to the middle of the stage, growing, and holds
// there in rays and confetti. Pooled; its caller places it as a child of the celebration.
class RewardReveal final : public Component, public IPooledPiece {
public:
    void ListFields(FieldList& fields) override;

    void Play(Ref<Sprite> sprite);
    void ReturnToPool() override;

    // Raised once, at the end of the hold. The subscribers are dropped right after.
    Event<RewardReveal&> Shown;

private:
    struct Piece : PooledImageRecord {
        Vec2 Velocity;
        float Spin = 0;
        float Life = 0;
        float Age = 0;
    };

    Routine RevealRoutine(Vec2 target);
    Routine Fly(Vec2 target);
    Routine Hold(Vec2 target);
    Routine Fade();
    void TakeImages(Ref<Sprite> sprite);
    void PlacePicture(Vec2 position, float scale, float time);
    void Salute(Vec2 origin, int count, Vec2 speedRange);
    void SpawnSpark(Vec2 at);
    Piece& AddPiece(Ref<Sprite> sprite, float side, Vec2 at);
    void UpdatePieces();

    Ref<Sprite> _flashSprite;
    Ref<Sprite> _ringSprite;
    Ref<Sprite> _sparkleSprite;
    Ref<Sprite> _dotSprite;
    Ref<Sprite> _raysSprite;
    float _itemSize = 300;
    Color _glowColor = Color::FromBytes(255, 207, 51);
    std::vector<Color> _palette = RainbowPalette();

    PooledImageList<Piece> _pieces;
    Ref<UIPooledImage> _flash;
    Ref<UIPooledImage> _rays;
    Ref<UIPooledImage> _ring;
    Ref<UIPooledImage> _item;
    Ref<Node> _sparks;
};
