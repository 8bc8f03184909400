#pragma once

#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Component.h"

// The base of a button's feel: it looks pressed while a pointer holds the Button on its node,
// and clicks when that lets go without having dragged or slid off.
class UIPressable : public Component, public IPressHandler {
protected:
    virtual void ShowPressed(bool pressed) = 0;
    virtual void PlayClick();

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnDisable() override { SetPressed(false); }
    void SetPressed(bool pressed);

    bool _isPressed = false;
};
