/*
 * Puts the earned sprite on the image before the page appears, and keeps it so that the next
 * button can start a scene with that same sprite. Both buttons hide the page before they hand over
 * to the game service.
 */
#include "ui/pages/UIRewardItemPage.h"

#include "engine/scene/FieldList.h"
#include "game/UIGameService.h"

void UIRewardItemPage::ListFields(FieldList& fields)
{
    UIPage::ListFields(fields);
    fields.Add("_itemImage", _itemImage);
    fields.AddAction("OnHomePressed", *this, &UIRewardItemPage::OnHomePressed);
    fields.AddAction("OnNextPressed", *this, &UIRewardItemPage::OnNextPressed);
}

void UIRewardItemPage::Show(Ref<Sprite> sprite)
{
    _sprite = sprite;
    _itemImage->ShowSprite(sprite);
    UIPage::Show();
}

void UIRewardItemPage::OnHomePressed()
{
    Hide();
    UIGameService::Instance()->OnReturnBack();
}

void UIRewardItemPage::OnNextPressed()
{
    Hide();
    UIGameService::Instance()->StartSceneWithItem(_sprite);
}
