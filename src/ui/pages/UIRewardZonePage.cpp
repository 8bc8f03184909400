/*
 * Holds on to one scene, shown by its card, until a button answers. Either answer first consumes
 * the reward in the game service, then hides the page, and only then moves on.
 */
#include "ui/pages/UIRewardZonePage.h"

#include "engine/canvas/Image.h"
#include "engine/scene/FieldList.h"
#include "game/PuzzleScene.h"
#include "game/UIGameService.h"
#include "ui/UIGui.h"

void UIRewardZonePage::ListFields(FieldList& fields)
{
    UIPage::ListFields(fields);
    fields.Add("_zoneImage", _zoneImage);
    fields.AddAction("OnHomePressed", *this, &UIRewardZonePage::OnHomePressed);
    fields.AddAction("OnPlayPressed", *this, &UIRewardZonePage::OnPlayPressed);
}

void UIRewardZonePage::Show(Ref<PuzzleScene> scene)
{
    _scene = scene;
    _zoneImage->ShowSprite(scene->CardSprite());
    UIPage::Show();
}

void UIRewardZonePage::OnHomePressed()
{
    UIGameService& game = *UIGameService::Instance();
    game.ConsumeZoneReward(_scene);
    Hide();
    // With no current scene there is nothing to return from, so another pending reward gets its
    // chance instead.
    if (game.CurScene())
        game.OnReturnBack();
    else
        UIGui::Instance()->TryShowPendingZoneReward();
}

void UIRewardZonePage::OnPlayPressed()
{
    UIGameService& game = *UIGameService::Instance();
    game.ConsumeZoneReward(_scene);
    Hide();
    game.StartCategoryLoop(game.GetSceneCategory(_scene), _scene);
}
