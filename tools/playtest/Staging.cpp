/*
 * Writes the stored progress that a screen needs, starts the game's own flow and waits until the
 * screen has come up. The preparation has to precede the start of a scene or the showing of a
 * page, so that the game finds it when it decides what comes next. Winning and tapping are left to
 * the bot, and waiting for time or a condition to the driver.
 */
#include "playtest/Staging.h"

#include "celebrations/CelebrationGame.h"
#include "core/progress/ProgressService.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "playtest/Sight.h"
#include "ui/UIGui.h"
#include "ui/UIPage.h"

namespace {

// "RewardItem" becomes "reward-item".
std::string Dashed(std::string_view name)
{
    std::string dashed;
    for (const unsigned char letter : name) {
        // The test for an empty result keeps a leading capital from getting a dash in front.
        if (std::isupper(letter) && !dashed.empty())
            dashed += '-';
        dashed += static_cast<char>(std::tolower(letter));
    }
    return dashed;
}

// Hidden pages are found too, as FindAllBelow does not filter by activity; Sight::AllActive has to
// do that itself. The name must be in its dashed form.
UIPage& FindPage(std::string_view name)
{
    for (UIPage* page : Sight::Gui().FindAllBelow<UIPage>())
        if (Dashed(page->GetNode().Name()) == name)
            return *page;
    throw std::runtime_error(fmt::format("There is no page '{}'", name));
}

PuzzleCategory& FirstCategory()
{
    return *Sight::Game().Categories().at(0);
}

// No server has sent a link here, so the page would leave out the button that it is all about.
void OpenUpdatePage()
{
    UIPage& page = FindPage("update");
    // Show comes first, so that its own choice of parts does not have the last word over the two
    // switched on below.
    page.Show();
    for (const char* part : {"Safe/Panel/Hold", "Safe/Panel/HoldHint"})
        Ref<Node>(page.GetNode().Find(part))->SetActive(true);
}

} // namespace

// Hands over the keys of all scenes and items, not just of the secret ones.
void Staging::UnlockEverything()
{
    ProgressService::Keys scenes;
    ProgressService::Keys items;
    for (const Ref<PuzzleScene>& scene : Sight::Game().Scenes())
        scenes.push_back(scene->Key());
    for (const Ref<PuzzleItem>& item : Sight::Game().AllItems())
        items.push_back(item->Key());
    ProgressService::AddUnlockedSecrets(scenes, items);
}

PuzzleItem& Staging::PrepareReward(const PuzzleCategory& category, int timesOffered)
{
    // The category needs at least one secret item. The pick uses the game's own chance, which
    // LaunchGame seeds, so it repeats with the seed.
    PuzzleItem& item = *Random::Pick(Filtered(category.Items(), [](Ref<PuzzleItem> i) { return i->IsSecret(); }));
    ProgressService::SetOpenAll(false);
    // The item is stored as already earned and also as waiting to be revealed, the state between a
    // win and its reward page.
    ProgressService::AddUnlockedSecretItem(item.Key());
    ProgressService::SetPendingRevealItemKey(category.Type(), item.Key());
    ProgressService::SetRevealShownCount(category.Type(), timesOffered);
    return item;
}

PuzzleCategory& Staging::PrepareCelebration(const std::string& name)
{
    for (const Ref<PuzzleCategory>& category : Sight::Game().Categories()) {
        if (AnyOf(category->Celebrations(), [&](const CelebrationRef& listed) { return listed.Name() == name; })) {
            // The bag holds this one name, so the draw after the next win has no other choice. If
            // several categories list the celebration, the first one is taken.
            ProgressService::SetCelebrationBag(category->Type(), {name}, {});
            return *category;
        }
    }
    throw std::runtime_error("No category lists the celebration '" + name + "'");
}

PuzzleScene& Staging::FindScene(std::string_view key)
{
    for (const Ref<PuzzleScene>& scene : Sight::Game().Scenes())
        if (scene->Key() == key)
            return *scene;
    throw std::runtime_error(fmt::format("There is no scene '{}'", key));
}

PuzzleScene& Staging::OpenScene(std::string_view key)
{
    UnlockEverything();
    return EnterScene(FindScene(key));
}

// Takes the template, such as FindScene gives, and returns the instance that the game has made of
// it, once the bot has seen it ready.
PuzzleScene& Staging::EnterScene(PuzzleScene& scene)
{
    Sight::Game().StartCategoryLoop(Sight::Game().GetSceneCategory(scene), scene);
    _bot.AwaitScene();
    return *Sight::Scene();
}

CelebrationGame& Staging::OpenCelebration(const std::string& name, bool withReward)
{
    // With everything unlocked, the win below earns nothing of its own that could take the place
    // of the prepared reward.
    UnlockEverything();
    PuzzleCategory& category = PrepareCelebration(name);
    // Without a reward the pending key is emptied, since an earlier call in the same run may have
    // left one.
    if (withReward)
        PrepareReward(category);
    else
        ProgressService::SetPendingRevealItemKey(category.Type(), {});
    EnterScene(*Random::Pick(Sight::Game().Scenes(category)));
    _bot.WinScene();
    // The name is checked as well, so a different celebration ends in a failed wait and is not
    // returned by mistake.
    _driver.WaitFor("the celebration " + name,
                    [&] { return Sight::Celebration() && Sight::Celebration()->GetNode().Name() == name; });
    return *Sight::Celebration();
}

std::vector<std::string> Staging::PageNames()
{
    // These two are no UIPage, so the search below would not find them.
    std::vector<std::string> names{"menu", "loading"};
    for (const UIPage* page : Sight::Gui().FindAllBelow<UIPage>())
        names.push_back(Dashed(page->GetNode().Name()));
    return names;
}

void Staging::OpenPage(std::string_view name)
{
    // Returns before the wait at the end, which would add to the loading screen's own 0.8 seconds.
    if (name == "loading")
        return OpenLoadingScreen();
    if (name == "category")
        _bot.OpenCategory(FirstCategory());
    else if (name == "collection")
        _bot.TapButton(*Sight::AllNamed("Collection", Sight::Gui()).at(0));
    else if (name == "reward-item")
        OpenRewardItemPage();
    else if (name == "reward-zone")
        OpenRewardZonePage();
    else if (name == "update")
        OpenUpdatePage();
    else if (name != "menu")
        FindPage(name).Show();
    // Pages fade in, and their pictures arrive one by one.
    _driver.Wait(1.1s);
}

void Staging::OpenLoadingScreen()
{
    // Starts the loop as EnterScene does, but waits for a fixed time and not for the scene, so
    // that it returns while the loading is still to be seen.
    Sight::Game().StartCategoryLoop(FirstCategory());
    _driver.Wait(0.8s);
}

// A reward that was passed over often enough is revealed without a mini-game.
void Staging::OpenRewardItemPage()
{
    constexpr int OftenEnough = 100;
    // Unlike OpenScene, this does not unlock everything first; beyond the prepared reward the
    // progress stays as it was.
    PrepareReward(FirstCategory(), OftenEnough);
    Sight::Game().StartCategoryLoop(FirstCategory());
    _bot.WinScene();
    _bot.AwaitAftermath();
}

void Staging::OpenRewardZonePage()
{
    // The first category's last scene serves as the zone, so that category must have one. It is
    // stored as unlocked and as waiting to be shown, and the GUI is then asked for the page
    // directly, with no scene played.
    const std::string key = Sight::Game().Scenes(FirstCategory()).back()->Key();
    ProgressService::SetOpenAll(false);
    ProgressService::AddUnlockedSecretScene(key);
    ProgressService::AddPendingZoneReward(key);
    UIGui::Instance()->TryShowPendingZoneReward();
}
