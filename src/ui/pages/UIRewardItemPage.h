#pragma once

#include "engine/canvas/Image.h"
#include "ui/UIPage.h"

// Shows off the picture that the child has just earned, and leads on to a scene that has it.
class UIRewardItemPage final : public UIPage {
public:
    void ListFields(FieldList& fields) override;

    void Show(Ref<Sprite> sprite);
    void OnHomePressed();
    void OnNextPressed();
    void OnBackPressed() override { OnHomePressed(); }

private:
    Ref<Image> _itemImage;

    Ref<Sprite> _sprite;
};
