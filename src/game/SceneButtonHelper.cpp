/*
 * Init stores the scene and shows its sprite, and OnSelected later hands that scene to
 * UIGameService, so Init has to come first.
 */
#include "game/SceneButtonHelper.h"

#include "engine/scene/FieldList.h"
#include "game/UIGameService.h"

void SceneButtonHelper::ListFields(FieldList& fields)
{
    fields.Add("_icon", _icon);
    fields.AddAction("OnSelected", *this, &SceneButtonHelper::OnSelected);
}

void SceneButtonHelper::Init(Ref<PuzzleScene> scene, Ref<Sprite> sprite)
{
    _scene = scene;
    _icon->SetSprite(sprite);
}

void SceneButtonHelper::OnSelected()
{
    UIGameService::Instance()->OnSceneSelected(_scene);
}
