// Waking, the loops that choose the next scene, and the loading and leaving of scenes.
#include "game/UIGameService.h"

#include "core/pools/PoolService.h"
#include "core/progress/ProgressService.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/canvas/DrawingLayer.h"
#include "engine/render/Material.h"
#include "engine/scene/FieldList.h"
#include "engine/storage/Resources.h"
#include "game/OutlineBaker.h"
#include "ui/UILoadingScreen.h"

namespace {

// Unloading what nothing uses is slow, so it waits for a celebration or for this many scenes.
constexpr int UnloadEveryScenes = 5;
constexpr int ItemSpriteBudget = 60;

} // namespace

void UIGameService::ListFields(FieldList& fields)
{
    fields.Add("_canvas", _canvas);
    fields.Add("_outlineMaterial", _outlineMaterial);
    fields.Add("_bankItemTemplate", _bankItemTemplate);
    fields.Add("_itemViewTemplate", _itemViewTemplate);
    fields.Add("_config", _config);
}

void UIGameService::Awake()
{
    BecomeInstance();
    OutlineBaker::Setup(_outlineMaterial->Clone());
    _catalogue.emplace(*_config);
    Catalogue().RegisterLegacyKeys();
    Catalogue().MigratePendingReveal();
    EnsureStartingContent();
}

// In a browser the files outlive a run of the game, which may end during a load, as when the graphics are lost. The
// next run must not find the wait of this one still open.
void UIGameService::OnDestroy()
{
    if (_isLoading)
        Resources::EndWait();
}

Routine UIGameService::Guarded(Routine routine, std::function<void(const std::exception&)> onFailed)
{
    try {
        co_await routine;
    } catch (const std::exception& error) {
        onFailed(error);
    }
}

UIGameService::ItemList UIGameService::GetItems(int type, int sceneType, PlacementType placement) const
{
    return Filtered(AllItems(), [&](Ref<PuzzleItem> item) {
        return item->HasArt() && item->Matches(type, sceneType, placement) && Catalogue().IsItemShown(item);
    });
}

Ref<Template> UIGameService::GetPlaceEffect(int sceneTypes, PlacementType cellPlacement) const
{
    return _config->GetPlaceEffect(sceneTypes, cellPlacement);
}

int UIGameService::CurSceneCategoryType() const
{
    const Ref<PuzzleCategory> category = GetSceneCategory(_curSceneTemplate);
    return category ? category->Type() : 0;
}

void UIGameService::BeginCategoryLoop(Ref<PuzzleCategory> category)
{
    _curCategory = category;
    _mode = LoopMode::Category;
    _lastScene = nullptr;
}

void UIGameService::StartCategoryLoop(Ref<PuzzleCategory> category)
{
    if (_isLoading)
        return;
    BeginCategoryLoop(category);
    StartNextInLoop();
}

void UIGameService::StartCategoryLoop(Ref<PuzzleCategory> category, Ref<PuzzleScene> first)
{
    if (_isLoading)
        return;
    BeginCategoryLoop(category);
    OnSceneSelected(first);
}

void UIGameService::StartSceneLoop(Ref<PuzzleScene> scene)
{
    if (_isLoading)
        return;
    _curCategory = GetSceneCategory(scene);
    _mode = LoopMode::Single;
    OnSceneSelected(scene);
}

void UIGameService::StartItemLoop(Ref<PuzzleItem> item)
{
    if (_isLoading)
        return;
    BeginCategoryLoop(Catalogue().CategoryOf(item));
    ProgressService::SetFreshItemKey(item->Key());
    StartSceneFitting(*item);
}

void UIGameService::StartSceneWithItem(Ref<Sprite> sprite)
{
    if (_isLoading)
        return;
    const auto hasSprite = [&](Ref<PuzzleItem> item) { return sprite && item->LoadedSprite() == sprite; };
    const Ref<PuzzleItem>* item = FindIf(Catalogue().SecretItems(), hasSprite);
    if (item)
        ProgressService::SetFreshItemKey((*item)->Key());
    if (item && _mode == LoopMode::Category)
        StartSceneFitting(**item);
    else
        StartNextInLoop();
}

void UIGameService::StartNextInLoop()
{
    if (_isLoading)
        return;
    const Ref<PuzzleScene> previous = _curSceneTemplate ? _curSceneTemplate : _lastScene;
    if (_mode == LoopMode::Single && previous) {
        OnSceneSelected(previous);
        return;
    }
    SceneList scenes;
    GetUnlockedScenes(_curCategory, scenes);
    if (scenes.empty())
        OnReturnBack();
    else
        OnSceneSelected(scenes[Random::IndexAvoiding(scenes.size(), IndexOf(scenes, previous))]);
}

void UIGameService::StartSceneFitting(const PuzzleItem& item)
{
    SceneList scenes;
    GetUnlockedScenes(_curCategory, scenes);
    scenes = Filtered(scenes, [&](Ref<PuzzleScene> scene) { return scene->Accepts(item); });
    if (scenes.empty())
        StartNextInLoop();
    else
        OnSceneSelected(Random::Pick(scenes));
}

void UIGameService::OnSceneSelected(Ref<PuzzleScene> scene)
{
    if (_isLoading)
        return;
    if (!scene->IsArtReady()) {
        Log::Warning("Scene {} has no picture and was not started", scene->Name());
        CloseScene();
        return;
    }
    if (!_curCategory)
        _curCategory = GetSceneCategory(scene);
    _isLoading = true;
    StartRoutine(Guarded(LoadSceneRoutine(scene), [this](const std::exception& error) { OnLoadFailed(error); }));
}

void UIGameService::OnReturnBack()
{
    if (_phase == FEnumGamePhase::IN_SCENE && !_isLoading)
        CloseScene();
}

Routine UIGameService::LoadSceneRoutine(Ref<PuzzleScene> scene)
{
    // In a browser, the files that the scene asks for are waited for a bounded time in all, from the press on Play,
    // and never behind what the pages before it asked for.
    Resources::BeginWait();
    StopWinRoutine();
    if (!_loadingScreen)
        _loadingScreen = UILoadingScreen::Create(*_canvas);
    co_await _loadingScreen->Show(_curCategory);

    // A replay keeps the picture that the old instance is about to let go of.
    if (_curSceneTemplate == scene) {
        scene->HoldArt();
        _heldScene = scene;
    }
    UnloadCurScene();
    _curSceneTemplate = _lastScene = scene;
    co_await NextFrame();

    FreeUnusedMemory();
    co_await scene->PreloadBackground();
    _curScene = Catalogue().TemplateOf(scene)->Instantiate<PuzzleScene>(*_canvas);
    SetSceneVisible(true);
    ReleaseHeldScene();
    co_await _curScene->Prepare(_bankItemTemplate, _itemViewTemplate);
    co_await AwaitArrivals();

    Resources::EndWait();
    PreloadCelebration();
    _phase = FEnumGamePhase::IN_SCENE;
    _isLoading = false;
    SceneStarted.Raise();
    HideLoadingScreen();
}

// In a browser, the scene's pictures may still be on their way. Drawn behind the loading screen, they are asked for,
// and the wait for them ends with the load's own.
Routine UIGameService::AwaitArrivals()
{
    if (!Resources::ArriveLater())
        co_return;
    do
        co_await NextFrame();
    while (Resources::ArrivedShare() < 1);
}

// Whoever heard of the end of one load may have begun the next.
void UIGameService::HideLoadingScreen()
{
    if (_loadingScreen && !_isLoading)
        _loadingScreen->Hide();
}

void UIGameService::FreeUnusedMemory()
{
    SecretContent::TrimItemSprites(ItemSpriteBudget);
    PoolService::ForgetDestroyed();
    PoolService::ClearIdle();
    if (++_scenesSinceUnload >= UnloadEveryScenes || _celebrationSinceUnload) {
        _scenesSinceUnload = 0;
        _celebrationSinceUnload = false;
        Resources::UnloadUnused();
    }
}

void UIGameService::OnLoadFailed(const std::exception& error)
{
    Log::Exception(error);
    Resources::EndWait();
    ReleaseHeldScene();
    _isLoading = false;
    CloseScene();
    HideLoadingScreen();
}

void UIGameService::CloseScene()
{
    UnloadCurScene();
    SceneClosed.Raise();
}

void UIGameService::UnloadCurScene()
{
    DropPreparedSceneArt();
    _celebrationRequest.reset();
    StopWinRoutine();
    DestroyCurCelebration();
    if (_curScene) {
        _curScene->ReleasePooledEffects();
        _curScene->GetNode().Destroy();
    }
    _curScene = nullptr;
    _curSceneTemplate = nullptr;
    _phase = FEnumGamePhase::SELECT_SCENE;
}

void UIGameService::ReleaseHeldScene()
{
    if (const Ref<PuzzleScene> held = std::exchange(_heldScene, nullptr))
        held->ReleaseArt();
}

void UIGameService::SetSceneVisible(bool visible)
{
    _sceneHidden = !visible;
    ApplySceneCanvas();
}

void UIGameService::SetSceneCovered(bool covered)
{
    _sceneCovered = covered;
    ApplySceneCanvas();
}

void UIGameService::ApplySceneCanvas()
{
    if (_curScene)
        _curScene->GetNode().GetOrAdd<DrawingLayer>().SetEnabled(!_sceneHidden && !_sceneCovered);
}
