/*
 * Puts the component classes of the engine, the core, the puzzle, the menus and the celebrations
 * into ComponentRegistry. One function does it all: it runs down a list of calls to a small helper
 * template, and each call hands one class to the registry as a type argument. StartGame makes this
 * its first step, ahead of loading and instantiating the Main template. The long block of includes
 * is needed because a class has to be declared before it can be used as such an argument.
 */
#include "app/Components.h"

#include "celebrations/CelebrationBalloon.h"
#include "celebrations/RewardReveal.h"
#include "celebrations/SwapBurst.h"
#include "celebrations/UIWinCelebration.h"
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
#include "core/localization/UILanguageDropdown.h"
#include "core/localization/UILocalizedText.h"
#include "core/pools/PooledParticleEffect.h"
#include "core/sound/SoundService.h"
#include "engine/canvas/AspectFitter.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/DrawingLayer.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/DropdownItem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectClip.h"
#include "engine/canvas/SafeAreaFitter.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/StackLayout.h"
#include "engine/canvas/Toggle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Text.h"
#include "game/AmbienceService.h"
#include "game/BankItem.h"
#include "game/ItemView.h"
#include "game/PuzzleScene.h"
#include "game/SceneButtonHelper.h"
#include "game/SceneItemCell.h"
#include "game/SceneLayout.h"
#include "game/UIGameService.h"
#include "ui/UIBlurBackground.h"
#include "ui/UIGui.h"
#include "ui/menu/UICarousel.h"
#include "ui/menu/UICarouselItem.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/pages/UICategoryPage.h"
#include "ui/pages/UICollectionCell.h"
#include "ui/pages/UICollectionPage.h"
#include "ui/pages/UICollectionRow.h"
#include "ui/pages/UICollectionScroll.h"
#include "ui/pages/UIItemBubble.h"
#include "ui/pages/UIParentGatePage.h"
#include "ui/pages/UIParentsPage.h"
#include "ui/pages/UIQuitPage.h"
#include "ui/pages/UIRewardItemPage.h"
#include "ui/pages/UIRewardZonePage.h"
#include "ui/pages/UIUpdatePage.h"
#include "ui/pages/UIZoneCard.h"
#include "ui/widgets/UIAttention.h"
#include "ui/widgets/UIBob.h"
#include "ui/widgets/UIConfettiSpawner.h"
#include "ui/widgets/UIFitFrame.h"
#include "ui/widgets/UIHoldButton.h"
#include "ui/widgets/UIIconShadow.h"
#include "ui/widgets/UIPressButton.h"
#include "ui/widgets/UIPulse.h"
#include "ui/widgets/UIRainbowRays.h"
#include "ui/widgets/UISliced.h"
#include "ui/widgets/UISoftAppear.h"
#include "ui/widgets/UISpin.h"
#include "ui/widgets/UISwitch.h"
#include "ui/widgets/UITapHint.h"
#include "ui/widgets/UIToyButton.h"

namespace {

// The class is the whole message: it is passed as a type and there is no argument at run time, so
// a name that is misspelled or not declared stops the build and can't slip through to a running
// game. The unnamed namespace keeps this short name private to this source file, apart from
// methods such as BalloonCelebration::Register.
template <class T>
void Register()
{
    ComponentRegistry::Register<T>();
}

} // namespace

// Nothing here searches for components, so a new one needs two edits: its include above and a line
// in this list. The compiler rejects a line whose class is not declared, but it can't notice a
// line that was left out, because nothing ties the includes to the list. BalloonCelebration has no
// line: it leaves ProvideRewardPiece pure virtual, so no object of just that class can be made.
void RegisterComponents()
{
    // Engine
    Register<AspectFitter>();
    Register<Button>();
    // Also added from code: CelebrationBalloon::Awake calls GetOrAdd for one on pieces that
    // approach, so such a piece gets its group even if it had none.
    Register<CanvasGroup>();
    Register<ContentSizeFitter>();
    Register<DrawingLayer>();
    Register<Dropdown>();
    Register<DropdownItem>();
    // CelebrationBalloon holds two of these, one for its shell and one for its item, and tests
    // each for null before it touches it.
    Register<Image>();
    Register<Mask>();
    Register<ParticleSystem>();
    Register<RawImage>();
    Register<RectClip>();
    Register<SafeAreaFitter>();
    Register<ScrollView>();
    Register<Slider>();
    Register<StackLayout>();
    Register<Text>();
    Register<Toggle>();

    // Core
    Register<PooledParticleEffect>();
    Register<UILanguageDropdown>();
    Register<UILocalizedText>();
    // Reached by static calls as well: CelebrationBalloon::Pop plays its sound through this class
    // when the piece has no clip of its own.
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
    Register<UIAttention>();
    // This group is in alphabetical order with the pages, menu parts and widgets mixed, so a class
    // is found by its name and not by its folder.
    Register<UIBlurBackground>();
    Register<UIBob>();
    Register<UICarousel>();
    Register<UICarouselItem>();
    Register<UICategoryPage>();
    Register<UICollectionCell>();
    Register<UICollectionPage>();
    Register<UICollectionRow>();
    Register<UICollectionScroll>();
    Register<UIConfettiSpawner>();
    Register<UIFitFrame>();
    Register<UIGui>();
    Register<UIHoldButton>();
    Register<UIIconShadow>();
    Register<UIItemBubble>();
    Register<UIMainMenu>();
    Register<UIParentGatePage>();
    Register<UIParentsPage>();
    Register<UIPressButton>();
    Register<UIPulse>();
    Register<UIQuitPage>();
    Register<UIRainbowRays>();
    Register<UIRewardItemPage>();
    Register<UIRewardZonePage>();
    Register<UISliced>();
    Register<UISoftAppear>();
    Register<UISpin>();
    Register<UISwitch>();
    Register<UITapHint>();
    Register<UIToyButton>();
    Register<UIUpdatePage>();
    Register<UIZoneCard>();

    // Celebrations
    Register<RewardReveal>();
    Register<SwapBurst>();
    Register<UIWinCelebration>();
    // BalloonCelebration::UsePieces looks for this class on the root of a piece template and then,
    // through CanReveal, for a RewardReveal on the root of the reveal template. It requires both,
    // which is why the two belong together in this group.
    Register<CelebrationBalloon>();

    // Mini-games
    Register<UICatchCelebration>();
    Register<UIFloatingCelebration>();
    Register<UIGardenCelebration>();
    Register<UILeafCelebration>();
    Register<UIWipeCelebration>();
    // A second alphabetical run starts here, after the one from UICatchCelebration to
    // UIWipeCelebration. Two more start at UICauldronCelebration and UIAstronautFeedCelebration,
    // while the includes above keep the games in a single run.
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
}
