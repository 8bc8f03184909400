/*
 * Shows and hides a page by switching its node, and lets OnEnable and OnDisable do the rest, so
 * the hooks and events also run when the node is switched directly.
 */
#include "ui/UIPage.h"

#include "engine/canvas/DrawingLayer.h"
#include "engine/scene/FieldList.h"
#include "game/PuzzleScene.h"
#include "game/UIGameService.h"
#include "ui/UIBlurBackground.h"
#include "ui/UIGui.h"

void UIPage::ListFields(FieldList& fields)
{
    fields.AddAction("Show", *this, &UIPage::Show);
    fields.AddAction("Hide", *this, &UIPage::Hide);
}

void UIPage::Show()
{
    if (IsShown())
        return;
    // Skipped for a page already shown, so a second call does not reorder anything.
    UIGui::Instance()->BringToFront();
    GetNode().GetOrAdd<DrawingLayer>();
    GetNode().SetActive(true);
}

void UIPage::Hide()
{
    GetNode().SetActive(false);
}

void UIPage::OnEnable()
{
    FrameBackdrop();
    // The hook runs before the event, so listeners to Shown find the page already prepared.
    OnBeforeShow();
    Shown.Raise();
}

void UIPage::OnDisable()
{
    OnHidden();
    Hidden.Raise();
}

// Over a scene the backdrop blurs its picture alone, as the mini-games do, and leaves out the tray beside it.
void UIPage::FrameBackdrop()
{
    // Without a game service or a scene in play, the backdrop gets the full unit rectangle.
    const Ref<UIGameService> game = UIGameService::Instance();
    const Ref<PuzzleScene> scene = game ? game->SceneInPlay() : nullptr;
    for (UIBlurBackground* backdrop : GetNode().FindAllBelow<UIBlurBackground>()) {
        if (scene)
            backdrop->ShowOnlyWhenUpright(scene->Picture());
        else
            backdrop->ShowOnly(Rectangle{0, 0, 1, 1});
    }
}
