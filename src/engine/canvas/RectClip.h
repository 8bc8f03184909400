#pragma once

#include "engine/scene/Component.h"

// Clips the drawing and the hit-testing of its node's children to the node's rectangle.
class RectClip final : public Component {
public:
    RectClip() : Component(CanvasRole::Clip) {}
};
