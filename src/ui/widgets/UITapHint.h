#pragma once

#include "engine/canvas/Image.h"

// The hand that shows a child what to do. It taps on the node that it follows or, in drag mode, presses down on it
// while its owner moves that node.
class UITapHint final : public Component {
public:
    static UITapHint& Create(Node& parent);

    void ListFields(FieldList& fields) override;

    void Follow(Node& target);
    // Restarts the animation too.
    void SetDragging(bool dragging);
    bool IsDragging() const { return _dragging; }

private:
    void Update() override;
    void Apply();
    void ApplyTap();
    void ApplyDrag();

    Ref<Node> _handGroup;
    Ref<Image> _ripple;
    Ref<Image> _touch;
    float _cycleDuration = 1.5f;
    // Shares of the cycle, then of its press phase.
    float _approachEnd = 0.3f;
    float _pressEnd = 0.6f;
    float _pressDown = 0.3f;
    float _pressUp = 0.3f;
    Vec2 _approachOffset{140, -180};
    float _pressScale = 0.18f;
    float _pressTilt = 10;
    float _rippleDuration = 0.7f;
    float _rippleAlpha = 0.85f;
    float _touchAlpha = 0.9f;
    float _dragScale = 0.9f;
    float _dragPush = 0.05f;
    float _dragPushSpeed = 9;
    float _dragRippleCycle = 0.9f;
    float _dragRippleAlpha = 0.7f;
    float _dragTouchAlpha = 0.6f;

    Ref<Node> _target;
    float _time = 0;
    bool _dragging = false;
};
