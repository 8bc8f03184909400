#pragma once

#include "engine/scene/Component.h"

// A transparency group: fades its node's whole subtree, and can take it out of play.
class CanvasGroup final : public Component {
public:
    CanvasGroup() : Component(CanvasRole::Group) {}

    void ListFields(FieldList& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // When off, the controls below ignore presses.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // When off, pointers pass through the subtree.
    bool BlocksHits() const { return _blocksHits; }
    void SetBlocksHits(bool blocks) { _blocksHits = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksHits = true;
};
