#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Singleton.h"
#include "game/PuzzleCatalogue.h"

#include <functional>
#include <memory>
#include <optional>

class CelebrationGame;
class Material;
class UILoadingScreen;
struct CelebrationLoad;

// The flow of the game: it picks the next scene, loads it behind the loading screen, and follows a win with its reward
// and its celebration. The menus follow along through its events. A scene is named by the PuzzleScene of its template.
class UIGameService final : public Component, public Singleton<UIGameService> {
public:
    using SceneList = PuzzleCatalogue::SceneList;
    using ItemList = PuzzleCatalogue::ItemList;

    enum class FEnumGamePhase { SELECT_SCENE = 0, IN_SCENE = 1 };
    // What follows a scene: another one of its category, or the same one again.
    enum class LoopMode { Category = 0, Single = 1 };

    static constexpr int BankItemSibling = 20;
    static constexpr int BankItemDragSibling = 30;

    void ListFields(FieldList& fields) override;

    // Runs the routine, and calls `onFailed` in place of passing an exception up.
    static Routine Guarded(Routine routine, std::function<void(const std::exception&)> onFailed);

    // Where the game is
    Ref<PuzzleScene> CurScene() const { return _curSceneTemplate; }
    // The instance on the screen, or null.
    Ref<PuzzleScene> SceneInPlay() const { return _curScene; }
    Ref<PuzzleCategory> CurCategory() const { return _curCategory; }
    LoopMode Mode() const { return _mode; }
    FEnumGamePhase Phase() const { return _phase; }
    bool IsLoading() const { return _isLoading; }

    // The catalogue and the tunables
    const std::vector<Ref<PuzzleCategory>>& Categories() const { return _config->Categories(); }
    const SceneList& Scenes() const { return Catalogue().Scenes(); }
    SceneList Scenes(Ref<PuzzleCategory> category) const { return PuzzleCatalogue::ScenesOf(category); }
    const ItemList& AllItems() const { return _config->Items(); }
    Ref<PuzzleCategory> GetSceneCategory(Ref<PuzzleScene> scene) const { return Catalogue().CategoryOf(scene); }
    // The items that the child may meet in such a cell.
    ItemList GetItems(int type, int sceneType, PlacementType placement) const;
    Ref<SceneType> GetAmbience(int sceneTypes) const { return _config->GetAmbience(sceneTypes); }
    Ref<Template> GetPlaceEffect(int sceneTypes, PlacementType cellPlacement) const;
    float AmbienceVolume() const { return _config->AmbienceVolume(); }
    float AmbienceLowPass() const { return _config->AmbienceLowPass(); }
    float SnapFactor() const { return _config->SnapFactor(); }
    float SnapHoldTime() const { return _config->SnapHoldTime(); }
    float MinSceneFit() const { return _config->MinSceneFit(); }

    // Choosing what to play. All of these do nothing while a scene loads.
    void StartCategoryLoop(Ref<PuzzleCategory> category);
    void StartCategoryLoop(Ref<PuzzleCategory> category, Ref<PuzzleScene> first);
    void StartSceneLoop(Ref<PuzzleScene> scene);
    void StartItemLoop(Ref<PuzzleItem> item);
    // Goes on to a scene for the secret item with this picture.
    void StartSceneWithItem(Ref<Sprite> sprite);
    void StartNextInLoop();
    void OnSceneSelected(Ref<PuzzleScene> scene);
    void OnReturnBack();

    // For the scene, when its last cell is filled.
    void OnSceneComplete();
    // The scene is drawn while no celebration hides it and no backdrop covers it.
    void SetSceneVisible(bool visible);
    void SetSceneCovered(bool covered);

    // What the child has earned
    static bool IsOpenAll();
    void SetOpenAll(bool value);
    bool IsSceneUnlocked(Ref<PuzzleScene> scene) const;
    bool IsSceneCollected(Ref<PuzzleScene> scene) const;
    void GetUnlockedScenes(Ref<PuzzleCategory> category, SceneList& result) const;
    CollectionStatus GetSceneStatus(Ref<PuzzleScene> scene) const;
    CollectionStatus GetItemStatus(Ref<PuzzleItem> item) const;
    void GetCategoryItems(Ref<PuzzleCategory> category, ItemList& open, int& hidden) const;
    // The oldest opened zone whose reward page is still to be shown, or null.
    Ref<PuzzleScene> PendingZoneRewardScene() const;
    void ConsumeZoneReward(Ref<PuzzleScene> scene);
    // The items that the scene is to show first: the fresh one, which is also the answer, and those of a new zone.
    Ref<PuzzleItem> TakePreferredItems(const PuzzleScene& scene, ItemList& result);
    void ConsumeFreshSprite();

    Event<> SceneStarted;
    Event<> SceneCompleted;
    Event<> CelebrationFinished;
    Event<> SceneClosed;
    Event<Ref<Sprite>> RewardItemRevealed;
    Event<Ref<PuzzleScene>> ZoneRewardUnlocked;
    Event<> OpenAllChanged;

private:
    // What the progress step reports to the win routine, which may be stopped before it is done.
    struct ProgressReport {
        bool IsDone = false;
        Ref<PuzzleScene> UnlockedZone;
    };

    void Awake() override;
    void OnDestroy() override;
    const PuzzleCatalogue& Catalogue() const { return _catalogue.value(); }
    int CurSceneCategoryType() const;

    // Loading and leaving a scene
    void BeginCategoryLoop(Ref<PuzzleCategory> category);
    void StartSceneFitting(const PuzzleItem& item);
    Routine LoadSceneRoutine(Ref<PuzzleScene> scene);
    Routine AwaitArrivals();
    void HideLoadingScreen();
    void FreeUnusedMemory();
    void OnLoadFailed(const std::exception& error);
    void CloseScene();
    void UnloadCurScene();
    void ReleaseHeldScene();
    void ApplySceneCanvas();

    // The win
    Routine WinRoutine();
    void OnWinFailed(const std::exception& error);
    void StopWinRoutine();
    bool IsInScene() const { return _curScene && _phase == FEnumGamePhase::IN_SCENE; }
    static void CountRevealAsShown(int category);
    bool HasPendingReveal() const;
    bool IsPendingRevealDue() const;

    // Rewards
    void EnsureStartingContent();
    Routine ProgressRoutine(Ref<PuzzleScene> completed, Ref<PuzzleCategory> category, LoopMode mode,
                            std::shared_ptr<ProgressReport> report);
    Ref<PuzzleScene> AdvanceProgress(Ref<PuzzleScene> completed, Ref<PuzzleCategory> category, LoopMode mode);
    void PreloadItemArt(const PuzzleItem& item);

    // Celebrations
    void PreloadCelebration();
    Routine PreloadCelebrationArt(std::shared_ptr<CelebrationLoad> request);
    Routine PrepareCelebrationArt(Ref<CelebrationGame> celebration);
    void DropPreparedSceneArt();
    void ChooseSecretSlots(CelebrationGame& celebration);
    std::optional<SecretContent::ArtRequest> SlotArt(const CelebrationGame& celebration, int slot) const;
    std::shared_ptr<CelebrationLoad> ChosenCelebration();
    Routine StartCelebration();
    Ref<PuzzleItem> PendingRevealItem(int category) const;
    Ref<Sprite> TakeRewardPicture(int category);
    Ref<Template> LoadFallbackCelebration(const std::string& missingPath);
    void SpawnCelebration(const Template& source, Ref<Sprite> rewardSprite, bool forceReveal,
                          std::function<void()> rewardCallback);
    void DestroyCurCelebration();
    void RevealAtOnce(int category);
    void OnRewardRevealed();
    void OnCelebrationFinished() { CelebrationFinished.Raise(); }

    Ref<Node> _canvas;
    Ref<Material> _outlineMaterial;
    Ref<Template> _bankItemTemplate;
    Ref<Template> _itemViewTemplate;
    Ref<GameConfig> _config;

    std::optional<PuzzleCatalogue> _catalogue;
    FEnumGamePhase _phase = FEnumGamePhase::SELECT_SCENE;
    LoopMode _mode = LoopMode::Category;
    Ref<PuzzleCategory> _curCategory;
    Ref<PuzzleScene> _curSceneTemplate;
    Ref<PuzzleScene> _curScene; // the instance
    Ref<PuzzleScene> _lastScene;
    Ref<PuzzleScene> _heldScene;
    bool _sceneHidden = false;
    bool _sceneCovered = false;

    bool _isLoading = false;
    Ref<UILoadingScreen> _loadingScreen;
    int _scenesSinceUnload = 0;
    bool _celebrationSinceUnload = false;
    RoutineHandle _winRoutine;

    Ref<CelebrationGame> _curCelebration;
    std::shared_ptr<CelebrationLoad> _celebrationRequest;
    std::vector<bool> _chosenSlots;
    Ref<CelebrationGame> _chosenFor;
    std::vector<std::string> _preparedSceneArt;
    int _revealCategory = 0;
};
