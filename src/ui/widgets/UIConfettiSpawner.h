#pragma once

#include "core/pools/PooledImageList.h"

// Lets coloured pieces fall through its node's rectangle, again and again, for as long as it is enabled.
class UIConfettiSpawner final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    struct Piece : PooledImageRecord {
        float Duration = 0;
        float Time = 0; // negative while it waits for its first fall
        float Size = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _pieces.ReleaseAll(); }
    void Update() override;
    void AddPiece(int index);
    void Fall(Piece& piece) const;

    std::vector<Ref<Sprite>> _shapes;
    int _count = 12;
    Vec2 _sizeRange{22, 52};
    Vec2 _durationRange{2.6f, 4.6f};
    float _spawnDelay = 0.33f;
    float _rotation = 300;

    PooledImageList<Piece> _pieces;
};
