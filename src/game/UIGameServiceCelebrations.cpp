// Hosting celebrations: one is chosen and loaded while the scene is played, and started after the win.
#include "celebrations/CelebrationGame.h"
#include "core/progress/ProgressService.h"
#include "core/progress/SecureProgress.h"
#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/DrawingLayer.h"
#include "game/CelebrationLoader.h"
#include "game/UIGameService.h"
#include "ui/UIGui.h"

namespace {

// The longest that a child waits for the template, and then for its pictures, in real seconds.
constexpr float CelebrationLoadWait = 8;
constexpr float CelebrationArtWait = 3;

} // namespace

// Runs at the end of a scene's load, and again from ChosenCelebration when no request is left. The
// template and its pictures load in the background while the scene is played.
void UIGameService::PreloadCelebration()
{
    DropPreparedSceneArt();
    if (const Ref<PuzzleItem> reward = PendingRevealItem(CurSceneCategoryType()))
        PreloadItemArt(*reward);
    const std::string path = _config->GetCelebration(Catalogue().TemplateOf(_curSceneTemplate), true);
    _celebrationRequest = CelebrationLoader::Load(*this, path);
    // Forces a new random choice of pictures even when the same template comes up twice in a row.
    _chosenFor = nullptr;
    StartRoutine(PreloadCelebrationArt(_celebrationRequest));
}

Routine UIGameService::PreloadCelebrationArt(std::shared_ptr<CelebrationLoad> request)
{
    while (!request->IsDone)
        co_await NextFrame();
    // Leaving the scene resets the member and a later preload replaces it, so a request that no
    // longer matches is stale and its pictures are not prepared.
    if (request == _celebrationRequest && request->Asset)
        co_await PrepareCelebrationArt(request->Asset->Get<CelebrationGame>());
}

// May run twice for one celebration, from the preload and from StartCelebration. ChooseSecretSlots
// keeps its choice for the same template, so both runs ask for the same pictures.
Routine UIGameService::PrepareCelebrationArt(Ref<CelebrationGame> celebration)
{
    ChooseSecretSlots(*celebration);
    std::vector<SecretContent::ArtRequest> requests;
    std::vector<std::string> sceneKeys;
    for (int slot = 0; slot < CountOf(_chosenSlots); ++slot) {
        const std::optional<SecretContent::ArtRequest> art = SlotArt(*celebration, slot);
        if (art)
            requests.push_back(*art);
        if (art && art->Kind == EnumUnlockKind::Scene)
            sceneKeys.push_back(art->ContentKey);
    }
    // Listed before the wait below, so that leaving the scene during the load can take the keys
    // off again. A key missing afterwards tells this routine to drop the art itself.
    for (const std::string& key : sceneKeys)
        if (!Contains(_preparedSceneArt, key))
            _preparedSceneArt.push_back(key);
    if (requests.empty())
        co_return;

    co_await SecretContent::Preload(requests);
    // The scene may have been left meanwhile, too early to drop what was still being built.
    for (const std::string& key : sceneKeys)
        if (!Contains(_preparedSceneArt, key))
            SecretContent::DropIfUnheld(EnumUnlockKind::Scene, key);
}

void UIGameService::DropPreparedSceneArt()
{
    // The list is emptied before the first drop, which is also what a preload still under way
    // looks at when it resumes.
    for (const std::string& key : std::exchange(_preparedSceneArt, {}))
        SecretContent::DropIfUnheld(EnumUnlockKind::Scene, key);
}

// Every single picture, and of each list as many at random as the game needs.
void UIGameService::ChooseSecretSlots(CelebrationGame& celebration)
{
    // The choice belongs to the template, not to an instance. A second call for the same template
    // must not shuffle again, or the prepared pictures would not be the ones shown.
    if (_chosenFor.Get() == &celebration)
        return;
    _chosenFor = celebration;
    const auto& slots = celebration.SecretSprites();
    _chosenSlots.assign(slots.size(), false);

    std::map<std::string_view, std::vector<int>> lists;
    for (int i = 0; i < CountOf(slots); ++i) {
        // A negative index marks a single picture; the other slots are grouped by field, and each
        // field is drawn from separately.
        if (slots[i].Index < 0)
            _chosenSlots[i] = true;
        else
            lists[slots[i].Field].push_back(i);
    }
    for (auto& [field, list] : lists) {
        Random::Shuffle(list);
        // With five slots in a field, a need of 3 keeps three of the shuffled slots, a need of 9
        // keeps all five, and a negative need keeps none.
        list.resize(Clamp(celebration.SecretSlotsNeeded(field), 0, CountOf(list)));
        for (const int slot : list)
            _chosenSlots[slot] = true;
    }
}

// Nothing for a slot that was not chosen, or whose picture is not stored art.
std::optional<SecretContent::ArtRequest> UIGameService::SlotArt(const CelebrationGame& celebration, int slot) const
{
    if (!_chosenSlots.at(slot))
        return {};
    const CelebrationGame::SecretSpriteSlot& wanted = celebration.SecretSprites().at(slot);
    if (wanted.IsScene) {
        if (const auto scene = Catalogue().FindSceneByKey(wanted.ItemKey); scene && scene->IsBackgroundStored())
            return scene->BackgroundArtRequest();
    } else if (const auto item = Catalogue().FindItemByKey(wanted.ItemKey); item && item->IsStoredArt()) {
        return item->ArtRequest();
    }
    return {};
}

// StartCelebration resets the request once it is used or has failed, so a further start within the
// same scene begins a new load here.
std::shared_ptr<CelebrationLoad> UIGameService::ChosenCelebration()
{
    if (!_celebrationRequest)
        PreloadCelebration();
    return _celebrationRequest;
}

// Both waits have a deadline, and after each the scene is checked again. When no template can be
// loaded, the reward is still revealed, or the end announced, so that the listeners get their
// event either way.
Routine UIGameService::StartCelebration()
{
    // The win routine starts this only while a scene is played.
    const Ref<PuzzleScene> scene = _curScene;
    const int category = CurSceneCategoryType();
    const Ref<Sprite> reward = TakeRewardPicture(category);
    if (reward && IsPendingRevealDue()) {
        RevealAtOnce(category);
        co_return;
    }

    const std::shared_ptr<CelebrationLoad> load = ChosenCelebration();
    for (const double end = Time::ExactRealNow() + CelebrationLoadWait; !load->IsDone && Time::ExactRealNow() < end;)
        co_await NextFrame();
    // The scene may have been left or replaced during the wait. The instances are compared, so a
    // replay of the same scene also counts as another one.
    if (_curScene != scene || !IsInScene())
        co_return;
    // Reached with no asset both when the load failed and when its time ran out; the same path is
    // then tried once more through LoadNow before the fallback.
    const Ref<Template> chosen = load->Asset ? load->Asset : CelebrationLoader::LoadNow(load->Path);
    const Ref<Template> source = chosen ? chosen : LoadFallbackCelebration(load->Path);
    if (!source) {
        _celebrationRequest.reset();
        if (reward)
            RevealAtOnce(category);
        else
            OnCelebrationFinished();
        co_return;
    }

    // When the time runs out the routine is not stopped, and the game starts with what is there.
    // Together the two loops wait about 8 + 3 = 11 seconds at most.
    const RoutineHandle art = StartRoutine(PrepareCelebrationArt(source->Get<CelebrationGame>()));
    for (const double end = Time::ExactRealNow() + CelebrationArtWait; art && Time::ExactRealNow() < end;)
        co_await NextFrame();
    if (_curScene != scene || !IsInScene())
        co_return;

    // Kept for OnRewardRevealed, which the game calls later and without a category.
    _revealCategory = category;
    _celebrationRequest.reset();
    {
        const SecureProgress::Batch batch;
        if (reward)
            CountRevealAsShown(category);
        // A fallback is not committed, since the path in the request is not the one that gets
        // played.
        if (chosen)
            _config->CommitCelebration(Catalogue().TemplateOf(_curSceneTemplate), load->Path);
    }
    SpawnCelebration(*source, reward, false, [this] { OnRewardRevealed(); });
}

Ref<PuzzleItem> UIGameService::PendingRevealItem(int category) const
{
    return Catalogue().FindSecretItemByKey(ProgressService::GetPendingRevealItemKey(category));
}

// A reward that has no picture is withdrawn, or it would hold back every later one.
Ref<Sprite> UIGameService::TakeRewardPicture(int category)
{
    // With everything open no reward is handed out, but the pending key stays as it is.
    const Ref<PuzzleItem> item = IsOpenAll() ? nullptr : PendingRevealItem(category);
    const Ref<Sprite> picture = item ? item->Sprite() : nullptr;
    if (item && !picture) {
        Log::Warning("[Награды] у ждущего предмета {} нет картинки - вручение снято", item->DisplayName());
        ProgressService::SetPendingRevealItemKey(category, {});
    }
    return picture;
}

Ref<Template> UIGameService::LoadFallbackCelebration(const std::string& missingPath)
{
    const std::string path = _config->GetCelebration(Catalogue().TemplateOf(_curSceneTemplate), false);
    Log::Warning("[Мини-игры] {} не загрузилась - вместо нее {}", missingPath, path);
    return CelebrationLoader::LoadNow(path);
}

void UIGameService::SpawnCelebration(const Template& source, Ref<Sprite> rewardSprite, bool forceReveal,
                                     std::function<void()> rewardCallback)
{
    DestroyCurCelebration();
    CelebrationGame& game = source.Instantiate<CelebrationGame>(*_canvas);
    _curCelebration = game;
    // Makes the next scene load unload unused resources without waiting for the fifth scene.
    _celebrationSinceUnload = true;

    CelebrationGame::Sprites placed;
    _curScene->CollectPlacedSprites(placed);
    // Takes the template, as the preparation did, so the earlier choice stands. Passing the new
    // instance would draw the slots afresh.
    ChooseSecretSlots(source.Get<CelebrationGame>());
    const auto spriteOf = [&](int slot) -> Ref<Sprite> {
        const std::optional<SecretContent::ArtRequest> art = SlotArt(game, slot);
        const Ref<Sprite> sprite = art ? SecretContent::GetSprite(art->Kind, art->ContentKey, art->Art) : nullptr;
        // UnloadCurScene drops the prepared scene art before it destroys the game, so the game
        // needs its own hold on what it shows.
        if (sprite && art->Kind == EnumUnlockKind::Scene)
            game.HoldSceneArt(art->ContentKey);
        return sprite;
    };
    game.ResolveSecretSprites(spriteOf, placed, _curScene->ButtonSprite());

    game.GetNode().GetOrAdd<DrawingLayer>();
    game.GetNode().SetAsLastSibling();
    // Subscribed before Init, so that an end raised during Init is heard too.
    game.Finished.Subscribe(*this, &UIGameService::OnCelebrationFinished);
    game.Init(rewardSprite, forceReveal, std::move(rewardCallback), placed);
    UIGui::Instance()->BringToFront();
}

void UIGameService::DestroyCurCelebration()
{
    // The member is cleared first, so a nested call finds nothing left to destroy.
    const Ref<CelebrationGame> game = std::exchange(_curCelebration, nullptr);
    if (!game)
        return;
    game->StopAllRoutines();
    // A game that failed halfway through building its stage must still go.
    CallLogged([&] { game->ReleaseAll(); });
    game->ReleasePooledChildren();
    game->SetEnabled(false);
    game->GetNode().Destroy();
    // Undone here whatever the game had hidden, so one that ends early does not leave the scene or
    // the interface invisible.
    SetSceneVisible(true);
    UIGui::Instance()->SetHidden(false);
}

void UIGameService::RevealAtOnce(int category)
{
    _revealCategory = category;
    SoundService::Play(SoundService::Sound::Reward);
    OnRewardRevealed();
}

void UIGameService::OnRewardRevealed()
{
    // The pending key is left alone in this case, so the reward is not lost and can be revealed
    // after a later scene.
    if (_isLoading)
        return;
    DestroyCurCelebration();
    // Looked up before the pending key is cleared below, as the lookup goes through that key.
    const Ref<PuzzleItem> item = PendingRevealItem(_revealCategory);
    {
        const SecureProgress::Batch batch;
        ProgressService::SetFreshItemKey(ProgressService::GetPendingRevealItemKey(_revealCategory));
        ProgressService::SetPendingRevealItemKey(_revealCategory, {});
    }
    // Raised last, when the game is gone and the item is already the fresh one, because a listener
    // may start the next scene at once.
    RewardItemRevealed.Raise(item ? item->Sprite() : nullptr);
}
