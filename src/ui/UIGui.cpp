#include "ui/UIGui.h"

#include "core/sound/SoundService.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/DrawingLayer.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Input.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "net/ServerClient.h"
#include "ui/UIBlurBackground.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/pages/UICategoryPage.h"
#include "ui/pages/UIParentGatePage.h"
#include "ui/pages/UIQuitPage.h"
#include "ui/pages/UIRewardItemPage.h"
#include "ui/pages/UIRewardZonePage.h"

namespace {

// The sibling indexes on the way down to a node. Of two nodes, the one with the greater list is drawn on top.
std::vector<int> DrawingOrder(const Node& node)
{
    std::vector<int> order = node.Parent() ? DrawingOrder(*node.Parent()) : std::vector<int>();
    order.push_back(node.SiblingIndex());
    return order;
}

bool IsInMenu()
{
    const UIGameService& game = *UIGameService::Instance();
    return !game.CurScene() && !game.IsLoading();
}

} // namespace

void UIGui::ListFields(FieldList& fields)
{
    fields.Add("_mainMenu", _mainMenu);
    fields.Add("_categoryPage", _categoryPage);
    fields.Add("_rewardItemPage", _rewardItemPage);
    fields.Add("_rewardZonePage", _rewardZonePage);
    fields.Add("_updatePage", _updatePage);
    fields.Add("_parentGate", _parentGate);
    fields.Add("_quitPage", _quitPage);
    fields.Add("_pages", _pages);
    fields.Add("_sceneBlurTemplate", _sceneBlurTemplate);
    fields.Add("_tapHintTemplate", _tapHintTemplate);
    fields.Add("_group", _group);
}

void UIGui::Awake()
{
    BecomeInstance();
    for (const Ref<UIPage>& page : _pages)
        page->Hide();
    _mainMenu->GetNode().SetActive(true);
}

void UIGui::Start()
{
    _mainMenu->GetNode().GetOrAdd<DrawingLayer>();

    UIGameService& game = *UIGameService::Instance();
    game.RewardItemRevealed.Subscribe(*this, [this](Ref<Sprite> sprite) { _rewardItemPage->Show(sprite); });
    game.ZoneRewardUnlocked.Subscribe(*this, &UIGui::ShowZoneReward);
    game.SceneClosed.Subscribe(*this, &UIGui::TryShowPendingZoneReward);
    game.OpenAllChanged.Subscribe(*this, &UIGui::OnOpenAllChanged);
    game.SceneStarted.Subscribe(*this, &UIGui::CloseNavigation);
    TryShowPendingZoneReward();

    game.SceneClosed.Subscribe(*this, &UIGui::TryShowUpdate);
    UIBlurBackground::CoveringChanged().Subscribe(*this, &UIGui::OnCoveringChanged);
    ServerClient::Instance()->UpdateChanged.Subscribe(*this, &UIGui::TryShowUpdate);
    TryShowUpdate();
}

void UIGui::Update()
{
    if (Input::WasBackPressed())
        OnBackPressed();
}

// A loading screen takes the still of a page within the frame in which the page closed, or never.
void UIGui::LateUpdate()
{
    UIBlurBackground::DropStill();
}

void UIGui::OnApplicationPause(bool paused)
{
    if (paused)
        Preferences::Save();
}

Node& UIGui::BackButtonRect() const
{
    return _mainMenu->BackButtonRect();
}

Node& UIGui::PlaySmallRect() const
{
    return _mainMenu->PlaySmallRect();
}

void UIGui::PlaceOverBank(const Node& area, bool atBottom)
{
    _mainMenu->PlaceOverBank(area, atBottom);
}

void UIGui::SetHidden(bool hidden)
{
    _group->SetAlpha(hidden ? 0 : 1);
}

void UIGui::OpenCategory(Ref<PuzzleCategory> category)
{
    _categoryPage->Show(category);
}

void UIGui::CloseNavigation()
{
    _categoryPage->Hide();
}

void UIGui::PassParentGate(std::function<void()> onPassed)
{
    _parentGate->ShowThen(std::move(onPassed));
}

Ref<UIPage> UIGui::TopmostPage() const
{
    Ref<UIPage> topmost;
    for (const Ref<UIPage>& page : _pages)
        if (page->IsShown() && (!topmost || DrawingOrder(page->GetNode()) > DrawingOrder(topmost->GetNode())))
            topmost = page;
    return topmost;
}

void UIGui::OnBackPressed()
{
    UIGameService& game = *UIGameService::Instance();
    if (game.IsLoading())
        return;
    if (const Ref<Dropdown> dropdown = Dropdown::FindOpen())
        dropdown->Close();
    else if (const Ref<UIQuitPage> quitPage = QuitPage(); quitPage && quitPage->IsShown())
        quitPage->OnStayPressed();
    else if (const Ref<UIPage> page = TopmostPage())
        page->OnBackPressed();
    else if (game.CurScene())
        game.OnReturnBack();
    else if (const Ref<UIQuitPage> quitPage = QuitPage(); quitPage && UIQuitPage::IsOffered())
        quitPage->Show();
}

// The tree may leave the quit page out of the root's fields; it is then looked for wherever it is.
Ref<UIQuitPage> UIGui::QuitPage()
{
    if (!_quitPage)
        if (const std::vector<UIQuitPage*> found = World::Root().FindAllBelow<UIQuitPage>(); !found.empty())
            _quitPage = *found.front();
    return _quitPage;
}

void UIGui::TryShowPendingZoneReward()
{
    ShowZoneReward(UIGameService::Instance()->PendingZoneRewardScene());
}

void UIGui::ShowZoneReward(Ref<PuzzleScene> scene)
{
    if (!scene || _rewardZonePage->IsShown())
        return;
    SoundService::Play(SoundService::Sound::Reward);
    _rewardZonePage->Show(scene);
}

void UIGui::OnOpenAllChanged()
{
    if (IsInMenu() && !TopmostPage())
        TryShowPendingZoneReward();
}

// What a blurred backdrop covers need not be drawn.
void UIGui::OnCoveringChanged()
{
    const bool covered = UIBlurBackground::CoveringCount() != 0;
    UIGameService::Instance()->SetSceneCovered(covered);
    for (DrawingLayer* layer : _mainMenu->GetNode().FindAllBelow<DrawingLayer>())
        layer->SetEnabled(!covered);
}

void UIGui::TryShowUpdate()
{
    const EnumUpdateStatus status = ServerClient::Instance()->UpdateStatus();
    if (status == EnumUpdateStatus::None || !IsInMenu())
        return;
    if (status == EnumUpdateStatus::Available && std::exchange(_softUpdateShown, true))
        return;
    if (status == EnumUpdateStatus::Required) {
        for (const Ref<UIPage>& page : _pages)
            if (page != _updatePage)
                page->Hide();
        _updatePage->GetNode().SetAsLastSibling();
    }
    _updatePage->Show();
}
