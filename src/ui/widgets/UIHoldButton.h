#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Component.h"

#include <optional>

class Image;
class Text;

// A button that has to be held for some seconds, so that a child's stray tap does nothing.
// A ring fills and the seconds count down while it is held; letting go drains the ring again.
class UIHoldButton final : public Component, public IPressHandler {
public:
    void ListFields(FieldList& fields) override;

    // From 0 to 1.
    float Progress() const { return _progress; }
    void ResetProgress();

    // The button then ignores presses until it is reset or enabled again.
    Event<> Completed;

private:
    void OnEnable() override { ResetProgress(); }
    void Update() override;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { SetHolding(false); }
    void OnPointerExit(const PointerEvent&) override { SetHolding(false); }
    void OnDisable() override { SetHolding(false); }
    void OnApplicationPause(bool paused) override { SetHolding(_isHolding && !paused); }
    void OnApplicationFocus(bool focused) override { SetHolding(_isHolding && focused); }

    void SetHolding(bool holding);
    void Apply();

    float _holdDuration = 3;
    float _pressOffset = 12;
    float _releaseSpeed = 2;
    Ref<Image> _ring;
    Ref<Node> _idleIcon;
    Ref<Text> _countdown;
    Ref<Node> _content;

    float _progress = 0;
    bool _isHolding = false;
    bool _isDone = false;
    std::optional<int> _shownDigit;
    std::optional<Vec2> _contentPosition;
};
