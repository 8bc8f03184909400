#pragma once

#include "engine/canvas/Image.h"

// A veil that darkens a stage. It falls as the game begins and lifts at its end, and what shines in it follows its
// Depth.
class NightSky {
public:
    // The veil's colour is that of full night.
    void Fall(Image& veil);
    void Lift() { _lifting = true; }
    void Update(float dt);

    // From 0, no veil, to 1, full night.
    float Depth() const { return _depth; }
    bool IsLifting() const { return _lifting; }
    Node& Rect() const { return _veil->GetNode(); }

private:
    Ref<Image> _veil;
    Color _color;
    float _depth = 0;
    bool _lifting = false;
};
