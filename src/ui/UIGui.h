#pragma once

#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"

class CanvasGroup;
class PuzzleCategory;
class PuzzleScene;
class UICategoryPage;
class UIMainMenu;
class UIPage;
class UIParentGatePage;
class UIQuitPage;
class UIRewardItemPage;
class UIRewardZonePage;

// The root of the menu and of all pages. It answers the Back key, shows the reward and update pages when their moment
// has come, and lends the rest of the game what that needs of the interface.
class UIGui final : public Component, public Singleton<UIGui> {
public:
    void ListFields(FieldList& fields) override;

    Node& BackButtonRect() const;
    Node& PlaySmallRect() const;
    void PlaceOverBank(const Node& area, bool atBottom);
    Ref<Template> SceneBlurTemplate() const { return _sceneBlurTemplate; }
    Ref<Template> TapHintTemplate() const { return _tapHintTemplate; }

    // Only the transparency changes.
    void SetHidden(bool hidden);
    // Above the scene and the celebration.
    void BringToFront() { GetNode().SetAsLastSibling(); }

    void OpenCategory(Ref<PuzzleCategory> category);
    void CloseNavigation();
    void PassParentGate(std::function<void()> onPassed);
    void TryShowPendingZoneReward();
    // Null while no page is shown.
    Ref<UIPage> TopmostPage() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    void OnBackPressed();
    Ref<UIQuitPage> QuitPage();
    void OnOpenAllChanged();
    void OnCoveringChanged();
    void ShowZoneReward(Ref<PuzzleScene> scene);
    void TryShowUpdate();

    Ref<UIMainMenu> _mainMenu;
    Ref<UICategoryPage> _categoryPage;
    Ref<UIRewardItemPage> _rewardItemPage;
    Ref<UIRewardZonePage> _rewardZonePage;
    Ref<UIPage> _updatePage;
    Ref<UIParentGatePage> _parentGate;
    Ref<UIQuitPage> _quitPage;
    std::vector<Ref<UIPage>> _pages;
    Ref<Template> _sceneBlurTemplate;
    Ref<Template> _tapHintTemplate;
    Ref<CanvasGroup> _group;

    bool _softUpdateShown = false;
};
