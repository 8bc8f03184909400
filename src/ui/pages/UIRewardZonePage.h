#pragma once

#include "ui/UIPage.h"

class Image;
class PuzzleScene;

// Shows off a scene that has just opened. The reward waits, across runs too, until one of the two buttons answers it.
class UIRewardZonePage final : public UIPage {
public:
    void ListFields(FieldList& fields) override;

    void Show(Ref<PuzzleScene> scene);
    void OnHomePressed();
    void OnPlayPressed();
    void OnBackPressed() override { OnHomePressed(); }

private:
    Ref<Image> _zoneImage;

    Ref<PuzzleScene> _scene;
};
