#pragma once

#include "engine/scene/Component.h"

// While it is disabled, its node's subtree is neither drawn nor hit, but goes on running.
class DrawingLayer final : public Component {
public:
    DrawingLayer() : Component(CanvasRole::Layer) {}
};
