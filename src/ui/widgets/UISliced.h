#pragma once

#include "engine/scene/Component.h"

// Shrinks the borders of the sliced image on its node so that they never overlap.
// A capsule's are also enlarged, so that its round ends exactly fill its shorter side.
class UISliced final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void OnEnable() override { FitBorders(); }
    void OnRectResized() override { FitBorders(); }
    void FitBorders();

    bool _capsule = false;
};
