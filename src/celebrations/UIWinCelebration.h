#pragma once

#include "core/pools/PooledImageList.h"
#include "engine/scene/Singleton.h"

// The burst over a scene at the moment that it is won: a soft flash, confetti from the middle and from both bottom
// corners, and a ring of twinkles. It runs on real time.
class UIWinCelebration final : public Component, public Singleton<UIWinCelebration> {
public:
    // Starts over if a burst is still running.
    static void Play() { Instance()->Burst(); }

    void ListFields(FieldList& fields) override;

private:
    struct Piece : PooledImageRecord {
        Vec2 Velocity;
        float Spin = 0;
        float Phase = 0;
        float Delay = 0;
    };

    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }

    void Burst();
    void Stop();
    void Emit(int count, Vec2 origin, Vec2 angles, Vec2 speeds, float delay);
    void AddSparkles();
    void MoveConfetti(float alpha);
    void AnimateGlitter(float alpha);

    std::vector<Ref<Sprite>> _shapes;
    Ref<Sprite> _flashSprite;
    Ref<Sprite> _sparkleSprite;
    int _centerCount = 70;
    int _cornerCount = 35;
    Vec2 _sizeRange{30, 72};
    Vec2 _centerSpeed{1000, 2100};
    Vec2 _cornerSpeed{1500, 2500};
    float _gravity = 1500;
    float _duration = 2.4f;
    float _flashSize = 1100;
    Color _flashColor{1, 0.93f, 0.6f, 0.9f};
    int _sparkles = 8;
    float _sparkleRadius = 300;

    PooledImageList<Piece> _pieces;
    std::vector<Ref<UIPooledImage>> _sparkleImages;
    Ref<UIPooledImage> _flash;
    float _time = 0;
    bool _isPlaying = false;
};
