#pragma once

#include "engine/canvas/Image.h"

class Toggle;

// Shows the Toggle on its node as a knob that slides along a track, which changes colour as it goes.
class UISwitch final : public Component {
public:
    void ListFields(FieldList& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    float Target() const;
    void MoveKnob(float position);

    Ref<Node> _knob;
    Ref<Image> _track;
    Color _offColor = Color::White;
    Color _onColor{0, 1, 0, 1};
    float _speed = 8;

    Ref<Toggle> _toggle;
    float _position = 0;
};
