/*
 * Pairs eight celebration types with functions that each make one turn of play through the
 * CelebrationPlayer. FairyStrategies builds the table, keyed by typeid, and three of its entries
 * are lambdas that hand TapFirst a different sprite name. The functions keep no state of their
 * own, so a turn depends on what is showing and, for the unicorn, on the turn number.
 */
#include "celebrations/games/UICauldronCelebration.h"
#include "celebrations/games/UIDragonEggCelebration.h"
#include "celebrations/games/UIDragonFireCelebration.h"
#include "celebrations/games/UIFrogPrinceCelebration.h"
#include "celebrations/games/UIGenieLampCelebration.h"
#include "celebrations/games/UIMagicCarpetCelebration.h"
#include "celebrations/games/UIPumpkinCelebration.h"
#include "celebrations/games/UIRainbowCelebration.h"
#include "playtest/Strategies.h"

namespace {

void TapFirst(CelebrationPlayer& player, std::string_view spriteName)
{
    if (const Ref<Node> node = player.FirstShowing(spriteName))
        player.Tap(node->WorldCenter());
    // The wait also runs when no such sprite is showing, so an empty turn still takes half a
    // second.
    player.Wait(0.5s);
}

// The ingredients are the secret pictures in front of the cauldron, and those belong to no group of sprites.
void DropIngredientIn(CelebrationPlayer& player)
{
    const Ref<Node> brew = player.FirstShowing("fairy/brew");
    for (const Ref<Node>& node : player.Showing("")) {
        // A slash in the sprite name marks a group, so "fairy/brew" itself is ruled out here.
        const bool isSecret = node->Get<Image>().GetSprite()->Name().find('/') == std::string::npos;
        // With the brew at sibling index 4, a plain-named node at 3 is passed over and one at 5 is
        // dragged.
        if (isSecret && node->SiblingIndex() > brew->SiblingIndex()) {
            player.Drag(node->WorldCenter(), brew->WorldCenter());
            // One ingredient is dragged per turn.
            break;
        }
    }
    player.Wait(0.8s);
}

void BreatheAndFire(CelebrationPlayer& player)
{
    player.Hold(player.At({0.5f, 0.2f}), 0.8s);
    player.Wait(0.7s);
}

void ChaseLantern(CelebrationPlayer& player)
{
    if (const Ref<Node> lantern = player.FirstShowing("sky-lantern")) {
        player.Press(lantern->WorldCenter());
        player.Track(lantern, 1.5s);
    }
}

void WaveWand(CelebrationPlayer& player)
{
    player.Tap(player.At({0.5f, 0.5f}));
    player.Wait(1s);
}

void LeadUnicornAcross(CelebrationPlayer& player)
{
    // Even turns hold at 0.9 across and odd turns at 0.2, so turns 0 and 1 go to opposite sides.
    player.Hold(player.At({player.Turn() % 2 == 0 ? 0.9f : 0.2f, 0.1f}), 1.4s);
}

} // namespace

StrategyTable FairyStrategies()
{
    return {
        {typeid(UICauldronCelebration), DropIngredientIn},
        {typeid(UIDragonEggCelebration), [](CelebrationPlayer& player) { TapFirst(player, "fairy/egg"); }},
        {typeid(UIDragonFireCelebration), BreatheAndFire},
        {typeid(UIFrogPrinceCelebration), [](CelebrationPlayer& player) { TapFirst(player, "fairy/frog"); }},
        {typeid(UIGenieLampCelebration), [](CelebrationPlayer& player) { TapFirst(player, "magic-lamp"); }},
        {typeid(UIMagicCarpetCelebration), ChaseLantern},
        {typeid(UIPumpkinCelebration), WaveWand},
        {typeid(UIRainbowCelebration), LeadUnicornAcross},
    };
}
