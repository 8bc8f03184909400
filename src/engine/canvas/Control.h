#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;

// The base of what the player operates: buttons, toggles, sliders and dropdowns.
// One that is out of play still catches its presses, and does nothing with them.
class Control : public Component {
public:
    void ListFields(FieldList& fields) override;

    // False also under a group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);

protected:
    void OnEnable() override;

private:
    void ShowInteractable();

    bool _interactable = true;
    Ref<CanvasGroup> _dimGroup; // optional: fades while the control is switched off
    float _dimAlpha = 0.5f;
};
