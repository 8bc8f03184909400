#include "app/Components.h"

#include "celebrations/CelebrationBalloon.h"
#include "celebrations/games/UIAstronautFeedCelebration.h"
#include "celebrations/games/UIBridgeCelebration.h"
#include "celebrations/games/UICarWashCelebration.h"
#include "celebrations/games/UICatchCelebration.h"
#include "celebrations/games/UICauldronCelebration.h"
#include "celebrations/games/UIConstellationCelebration.h"
#include "celebrations/games/UICraterHideCelebration.h"
#include "celebrations/games/UIDragonEggCelebration.h"
#include "celebrations/games/UIDragonFireCelebration.h"
#include "celebrations/games/UIExcavatorCelebration.h"
#include "celebrations/games/UIFloatingCelebration.h"
#include "celebrations/games/UIFrogPrinceCelebration.h"
#include "celebrations/games/UIFuelCelebration.h"
#include "celebrations/games/UIGardenCelebration.h"
#include "celebrations/games/UIGenieLampCelebration.h"
#include "celebrations/games/UILeafCelebration.h"
#include "celebrations/games/UIMagicCarpetCelebration.h"
#include "celebrations/games/UIMoonJumpCelebration.h"
#include "celebrations/games/UIPlanetWakeCelebration.h"
#include "celebrations/games/UIPumpkinCelebration.h"
#include "celebrations/games/UIRainbowCelebration.h"
#include "celebrations/games/UIRocketLaunchCelebration.h"
#include "celebrations/games/UISkydiveCelebration.h"
#include "celebrations/games/UISpyglassCelebration.h"
#include "celebrations/games/UITrafficCelebration.h"
#include "celebrations/games/UIUfoBeamCelebration.h"
#include "celebrations/games/UIWipeCelebration.h"
#include "core/sound/SoundService.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/AmbienceService.h"
#include "game/BankItem.h"
#include "game/ItemView.h"
#include "game/PuzzleScene.h"
#include "game/SceneButtonHelper.h"
#include "game/SceneItemCell.h"
#include "game/SceneLayout.h"
#include "game/UIGameService.h"

namespace {

template <class T>
void Register()
{
    ComponentRegistry::Register<T>();
}

} // namespace

void RegisterComponents()
{
    // Engine

    // Core
    Register<SoundService>();

    // The puzzle
    Register<AmbienceService>();
    Register<BankItem>();
    Register<ItemView>();
    Register<PuzzleScene>();
    Register<SceneButtonHelper>();
    Register<SceneItemCell>();
    Register<SceneLayout>();
    Register<UIGameService>();

    // Menus, pages and widgets

    // Celebrations
    Register<CelebrationBalloon>();

    // Mini-games
    Register<UICatchCelebration>();
    Register<UIFloatingCelebration>();
    Register<UIGardenCelebration>();
    Register<UILeafCelebration>();
    Register<UIWipeCelebration>();
    Register<UIBridgeCelebration>();
    Register<UICarWashCelebration>();
    Register<UIExcavatorCelebration>();
    Register<UIFuelCelebration>();
    Register<UISkydiveCelebration>();
    Register<UITrafficCelebration>();
    Register<UICauldronCelebration>();
    Register<UIDragonEggCelebration>();
    Register<UIDragonFireCelebration>();
    Register<UIFrogPrinceCelebration>();
    Register<UIGenieLampCelebration>();
    Register<UIMagicCarpetCelebration>();
    Register<UIPumpkinCelebration>();
    Register<UIRainbowCelebration>();
    Register<UISpyglassCelebration>();
    Register<UIAstronautFeedCelebration>();
    Register<UIConstellationCelebration>();
    Register<UICraterHideCelebration>();
    Register<UIMoonJumpCelebration>();
    Register<UIPlanetWakeCelebration>();
    Register<UIRocketLaunchCelebration>();
    Register<UIUfoBeamCelebration>();

    // The server link
}
