/*
 * Asks whether to leave the game, beside the picture of a category picked at random each time the
 * page opens.
 */
#include "ui/pages/UIQuitPage.h"

#include "engine/base/Random.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Application.h"
#include "engine/scene/FieldList.h"
#include "game/UIGameService.h"

// Not on an iPhone or in a browser, where an app does not normally close itself.
bool UIQuitPage::IsOffered()
{
    return Application::Kind() != PlatformKind::IPhone && Application::Kind() != PlatformKind::Browser;
}

void UIQuitPage::ListFields(FieldList& fields)
{
    UIPage::ListFields(fields);
    fields.Add("_picture", _picture);
    fields.AddAction("OnStayPressed", *this, &UIQuitPage::OnStayPressed);
    fields.AddAction("OnQuitPressed", *this, &UIQuitPage::OnQuitPressed);
}

void UIQuitPage::OnQuitPressed()
{
    Application::Quit();
}

void UIQuitPage::OnBeforeShow()
{
    // A copy, because the empty categories are erased from it and the game's own list must stay
    // whole. If none is left, the picture stays as it was.
    std::vector<Ref<PuzzleCategory>> categories = UIGameService::Instance()->Categories();
    std::erase_if(categories, [](const Ref<PuzzleCategory>& category) { return category->Scenes().empty(); });
    if (!categories.empty())
        _picture->SetSprite(Random::Pick(categories)->ButtonSprite());
}
