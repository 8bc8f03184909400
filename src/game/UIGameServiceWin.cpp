// From the last piece to the celebration.
#include "celebrations/UIWinCelebration.h"
#include "core/progress/ProgressService.h"
#include "core/sound/SoundService.h"
#include "game/UIGameService.h"

namespace {

// Plays the win effects, waits for the reward step and then leads on to a new zone or the
// celebration. WinRoutine starts ProgressRoutine beside itself and polls their shared report, so
// stopping the win does not stop the saving. After its long waits it checks that the child is
// still in the scene. The reveal counter, kept per category, decides whether the celebration
// starts without its extra delay.
constexpr float WinDelay = 1.2f;
constexpr float CelebrationDelay = 1.5f;

} // namespace

void UIGameService::OnSceneComplete()
{
    _winRoutine.Stop();
    _winRoutine = StartRoutine(Guarded(WinRoutine(), [this](const std::exception& error) { OnWinFailed(error); }));
}

Routine UIGameService::WinRoutine()
{
    _curScene->PlayWinWave();
    SoundService::Play(SoundService::Sound::Win);
    UIWinCelebration::Play();
    // A routine of its own, so that the win counts even when the child leaves at once.
    const auto progress = std::make_shared<ProgressReport>();
    StartRoutine(ProgressRoutine(_curSceneTemplate, _curCategory, _mode, progress));

    co_await WaitRealSeconds(WinDelay);
    if (!IsInScene())
        co_return;
    SceneCompleted.Raise();
    // The reward step may outlast WinDelay; UnlockedZone means nothing until IsDone is set.
    while (!progress->IsDone)
        co_await NextFrame();
    if (!IsInScene())
        co_return;
    // A new zone takes the place of the celebration, so the routine ends here.
    if (progress->UnlockedZone) {
        ZoneRewardUnlocked.Raise(progress->UnlockedZone);
        co_return;
    }

    if (!IsPendingRevealDue())
        co_await WaitRealSeconds(CelebrationDelay);
    if (IsInScene())
        co_await StartCelebration();
}

void UIGameService::OnWinFailed(const std::exception& error)
{
    Log::Exception(error);
    _winRoutine = {};
    DestroyCurCelebration();
    // The failure may have come before WinRoutine raised this, and listeners still need to hear
    // that the scene is over.
    SceneCompleted.Raise();
}

// A reward that the child skips by leaving counts as offered once more.
void UIGameService::StopWinRoutine()
{
    if (!_winRoutine)
        return;
    _winRoutine.Stop();
    if (HasPendingReveal())
        CountRevealAsShown(CurSceneCategoryType());
}

void UIGameService::CountRevealAsShown(int category)
{
    ProgressService::SetRevealShownCount(category, ProgressService::GetRevealShownCount(category) + 1);
}

bool UIGameService::HasPendingReveal() const
{
    return !IsOpenAll() && !ProgressService::GetPendingRevealItemKey(CurSceneCategoryType()).empty();
}

bool UIGameService::IsPendingRevealDue() const
{
    // The showing about to happen is counted in: with a cap of 3, the reveal is due once 2
    // showings are stored.
    return HasPendingReveal() &&
           ProgressService::GetRevealShownCount(CurSceneCategoryType()) + 1 >= _config->RevealAutoPopCap();
}
