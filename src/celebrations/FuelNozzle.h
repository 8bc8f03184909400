#pragma once

#include "celebrations/FallingDrops.h"
#include "celebrations/Hose.h"

class FieldList;

// A pump's nozzle on its hose. It swings between its holster and a tank, and drips while it pours. Its settings are
// fields of the game that owns it.
class FuelNozzle {
public:
    explicit FuelNozzle(Color fuelColor) : _dropColor(fuelColor) {}

    void ListFields(FieldList& fields);
    bool HasPicture() const { return !!_nozzleSprite; }

    // Hangs the nozzle in its holster, in front of all that the stage holds so far.
    void Build(Node& stage, Vec2 hoseStart, Vec2 holster);
    void BringToFront();
    // Swings towards the tank, or back to the holster without one.
    void Update(std::optional<Vec2> tank, float dt);
    Vec2 Tip() const { return _nozzle->Rect().Position() + OnNozzle(_nozzleTip); }
    // For every frame in which fuel flows.
    void Drip(float dt);
    void ReleaseAll() { _drops.ReleaseAll(); }

private:
    Vec2 OnNozzle(Vec2 offset) const { return Rotated(offset * _nozzleSize, _nozzleAngle); }
    void LayHose();

    Color _hoseColor{0.2f, 0.2f, 0.22f};
    float _hoseWidth = 14;
    Ref<Sprite> _nozzleSprite; // shown mirrored
    float _nozzleSize = 120;
    Vec2 _nozzleTip{-0.4f, 0.42f}; // from the centre of the mirrored picture, in nozzle sizes
    Vec2 _nozzleGrip{0.42f, -0.42f};
    Vec2 _nozzleGripAxis{0.65f, -0.76f};
    float _nozzleAngle = 40;
    Ref<Sprite> _dropSprite;
    Color _dropColor;

    Vec2 _hoseStart;
    Vec2 _holster;
    Hose _hose;
    Ref<UIPooledImage> _nozzle;
    FallingDrops _drops{1400};
    float _dropTimer = 0;
};
