/*
 * Declares a button component that keeps an icon and the scene it passes on when selected.
 */
#pragma once

#include "engine/canvas/Image.h"

class PuzzleScene;

// Makes a button start one scene.
class SceneButtonHelper final : public Component {
public:
    void ListFields(FieldList& fields) override;

    void Init(Ref<PuzzleScene> scene, Ref<Sprite> sprite);
    void OnSelected();

private:
    Ref<Image> _icon;
    Ref<PuzzleScene> _scene;
};
