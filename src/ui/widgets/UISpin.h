#pragma once

#include "engine/scene/Component.h"

// Turns a picture at a steady rate.
class UISpin final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void Update() override;

    float _speed = 25; // degrees a second
};
