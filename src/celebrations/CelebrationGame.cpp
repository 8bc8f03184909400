// The life of a celebration: its start, the blur over the scene, the reward and the end.
#include "celebrations/CelebrationGame.h"

#include "celebrations/RewardReveal.h"
#include "core/art/SecretContent.h"
#include "core/pools/PoolService.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/FieldList.h"
#include "game/PuzzleScene.h"
#include "game/UIGameService.h"
#include "ui/UIBlurBackground.h"
#include "ui/UIGui.h"

namespace {

// Also part of the delay given to Finish: FadeOutAndFinish waits that much less.
constexpr float SceneBlurFade = 0.4f;

} // namespace

void CelebrationGame::ListFields(FieldList& fields)
{
    fields.Add("_afterHintDelay", _afterHintDelay);
    fields.Add("_playSpan", _playSpan);
    fields.Add("_rewardRevealTemplate", _rewardRevealTemplate);
    fields.Add("_secretSprites", _secretSprites);
}

void CelebrationGame::Require(bool holds, std::string_view field, std::string_view expectation) const
{
    if (!holds)
        throw ContentError(fmt::format("Celebration {}: {} needs {}", GetNode().Name(), field, expectation));
}

void CelebrationGame::RequireEffect(const Ref<Template>& effectTemplate, std::string_view field) const
{
    // The null test must come first, since the template is dereferenced right after it.
    Require(effectTemplate && effectTemplate->Root().TryGet<PooledParticleEffect>(), field, "an effect");
}

void CelebrationGame::RequireReveal(const Ref<Template>& popEffectTemplate, std::string_view field) const
{
    RequireEffect(popEffectTemplate, field);
    Require(_rewardRevealTemplate && _rewardRevealTemplate->Root().TryGet<RewardReveal>(), "_rewardRevealTemplate",
            "a RewardReveal");
}

void CelebrationGame::Init(Ref<Sprite> reward, bool isForceReveal, std::function<void()> rewardClaimedCallback,
                           Sprites itemSprites)
{
    _itemSprites = std::move(itemSprites);
    _rewardSprite = reward;
    _onRewardClaimed = std::move(rewardClaimedCallback);
    _forceReveal = isForceReveal;
    _recentLaunchX.clear();
    // The reward, pictures and callback are stored before this, so OnInit can already use them.
    // _sceneBlur must also exist by the end of Init, which moves it behind whatever OnInit has
    // built.
    BlurScene();
    OnInit();
    _sceneBlur->GetNode().SetAsFirstSibling();
}

void CelebrationGame::BlurScene()
{
    if (StageBackground()) {
        // Nothing is blurred behind a game with its own background. The empty group stands in, so
        // that Init and FadeSceneBlur can use _sceneBlur without asking.
        _sceneBlur = GetNode().CreateChild("SceneBlur").Add<CanvasGroup>();
        UIGameService::Instance()->SetSceneVisible(false);
        return;
    }

    Node& blur = UIGui::Instance()->SceneBlurTemplate()->Instantiate(GetNode());
    blur.Stretch();
    if (const Ref<PuzzleScene> scene = UIGameService::Instance()->SceneInPlay())
        blur.Get<UIBlurBackground>().ShowOnlyWhenUpright(scene->Picture());
    _sceneBlur = blur.GetOrAdd<CanvasGroup>();
    _sceneBlur->SetAlpha(0);

    // Only the scene may be on screen while its picture is taken.
    CanvasGroup& wholeGame = GetNode().GetOrAdd<CanvasGroup>();
    wholeGame.SetAlpha(0);
    UIGui::Instance()->SetHidden(true);
    // Game and interface stay hidden until this callback shows them again, and only then does the
    // blur fade in.
    blur.Get<UIBlurBackground>().Capture([this, &wholeGame] {
        wholeGame.SetAlpha(1);
        UIGui::Instance()->SetHidden(false);
        _blurringIn = StartRoutine(FadeSceneBlur(1));
    });
}

Routine CelebrationGame::FadeSceneBlur(float to)
{
    // The scene must be back before the blur thins, or there would be nothing behind it. On the
    // way in it is hidden only at the end, once the blur covers it.
    if (to < 1)
        UIGameService::Instance()->SetSceneVisible(true);
    // Starts from the present alpha, so a fade out that interrupts the fade in at 0.5 continues
    // from 0.5.
    const float from = _sceneBlur->Alpha();
    for (float elapsed = 0; elapsed < SceneBlurFade; elapsed += Time::RealDelta()) {
        _sceneBlur->SetAlpha(Lerp(from, to, elapsed / SceneBlurFade));
        co_await NextFrame();
    }
    // The loop ends before it has drawn the last step, so the exact end value is set here.
    _sceneBlur->SetAlpha(to);
    if (to >= 1)
        UIGameService::Instance()->SetSceneVisible(false);
}

RewardReveal& CelebrationGame::RevealReward(Ref<Template> popEffectTemplate, Vec2 at)
{
    Require(_rewardRevealTemplate, "_rewardRevealTemplate");
    PlayEffect(popEffectTemplate, at, PooledParticleEffect::DesignSize);
    RewardReveal& reveal = PoolService::Get<RewardReveal>(*_rewardRevealTemplate, GetNode());
    PutOnStage(reveal.GetNode(), at);
    reveal.Play(_rewardSprite);
    return reveal;
}

void CelebrationGame::RevealAndClaim(Ref<Template> popEffectTemplate, Vec2 at)
{
    // Without a reward this does nothing, not even end the game: the caller then has to call
    // Finish.
    if (!_rewardSprite || _special)
        return;
    _special = RevealReward(popEffectTemplate, at);
    _special->Shown.Subscribe(*this, [this] {
        // Cleared first, because ClaimReward may tear the game down, and ReleaseAll would
        // otherwise return this reveal to the pool.
        _special = nullptr;
        ClaimReward();
    });
}

void CelebrationGame::ClaimReward()
{
    if (!_onRewardClaimed)
        return;
    // Makes any later Finish do nothing; the next line stops one that is already waiting or
    // fading.
    _ending = true;
    _finishing.Stop();
    // Emptied before the call, so a claim made from within it does nothing. The function itself
    // lives on in the temporary, even when the host destroys this game during the call.
    std::exchange(_onRewardClaimed, nullptr)();
}

void CelebrationGame::Finish(float delay)
{
    if (!std::exchange(_ending, true))
        _finishing = StartRoutine(FadeOutAndFinish(delay));
}

Routine CelebrationGame::FinishAfterReveal(float delay)
{
    while (HasSpecial())
        co_await NextFrame();
    // If the reveal has led to a claim, _ending is already set and this does nothing.
    Finish(delay);
}

Routine CelebrationGame::FadeOutAndFinish(float delay)
{
    // The fade counts towards the delay: 2 seconds means waiting 1.6 and fading for 0.4. A delay
    // below 0.4 still takes the full fade.
    co_await WaitSeconds(std::max(0.f, delay - SceneBlurFade));
    // A fade in still running would write the same alpha and, at its end, hide the scene again.
    _blurringIn.Stop();
    co_await FadeSceneBlur(0);
    // Pooled pieces must go back before Destroy, or they would be destroyed along with the node.
    // Finished is raised in between, while its listeners can still reach the game.
    ReleaseAll();
    ReleasePooledChildren();
    SetEnabled(false);
    Finished.Raise();
    GetNode().Destroy();
}

void CelebrationGame::ReleaseAll()
{
    for (Ref<UIPooledImage>& image : _images)
        UIPooledImage::ReleaseAndForget(image);
    _images.clear();
    // An anchor may already be gone, hence the test for null.
    for (const Ref<Node>& anchor : std::exchange(_anchors, {}))
        if (anchor)
            anchor->Destroy();
    for (CelebrationSparkles& sparkles : _sparkles)
        sparkles.ReleaseAll();
    if (const Ref<RewardReveal> reveal = std::exchange(_special, nullptr))
        reveal->ReturnToPool();
}

void CelebrationGame::ReleasePooledChildren()
{
    for (IPooledPiece* piece : GetNode().FindAllBelow<IPooledPiece>())
        piece->ReturnToPool();
    for (PooledParticleEffect* effect : GetNode().FindAllBelow<PooledParticleEffect>())
        PoolService::Release(effect);
}

void CelebrationGame::HoldSceneArt(const std::string& sceneKey)
{
    SecretContent::Hold(EnumUnlockKind::Scene, sceneKey);
    // One entry for each call, so a key held twice is also released twice in OnDestroy.
    _heldScenes.push_back(sceneKey);
}

// The frame is a sibling, and would otherwise be drawn once more after the stage has gone.
void CelebrationGame::OnDisable()
{
    if (_frame)
        _frame->SetActive(false);
}

void CelebrationGame::OnDestroy()
{
    if (_frame)
        _frame->Destroy();
    for (const std::string& key : std::exchange(_heldScenes, {}))
        SecretContent::Release(EnumUnlockKind::Scene, key);
}
