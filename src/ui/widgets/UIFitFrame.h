#pragma once

#include "engine/scene/Component.h"

// Scales a frame that was laid out at a fixed size so that it just fits into this node.
class UIFitFrame final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void OnEnable() override { Fit(); }
    void OnRectResized() override { Fit(); }
    void Fit();

    Ref<Node> _frame;
};
