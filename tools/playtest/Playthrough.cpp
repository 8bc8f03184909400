/*
 * Lets the bot win scenes and play the celebrations that follow, and reports how far the game's
 * progress has come. PlayScene is the unit that the longer plays repeat. What is earned is read
 * afresh from the game each time; the object itself keeps the number of wins and the names of the
 * celebrations it has played.
 */
#include "playtest/Playthrough.h"

#include "celebrations/CelebrationGame.h"
#include "engine/base/Lists.h"
#include "engine/base/Printable.h"
#include "engine/base/TypeName.h"
#include "playtest/Sight.h"

namespace {

// Adds to the score, so that Tally can sum over categories. With 12 open items, 4 of them secret,
// and 6 hidden ones, it adds 4 earned out of 10.
void AddProgress(PuzzleCategory& category, Playthrough::Score& score)
{
    UIGameService::ItemList open;
    int hidden = 0;
    Sight::Game().GetCategoryItems(category, open, hidden);
    const int earned = CountOf(Filtered(open, [](Ref<PuzzleItem> item) { return item->IsSecret(); }));
    score.ItemsEarned += earned;
    score.Items += earned + hidden;
    for (const Ref<PuzzleScene>& scene : Sight::Game().Scenes(category)) {
        score.Zones += scene->IsSecret();
        score.ZonesOpened += scene->IsSecret() && Sight::Game().IsSceneUnlocked(scene);
    }
}

// With 4 of 10 items and 1 of 3 zones earned, 10 - 4 + 3 - 1 leaves 8.
int CountLeftToEarn(PuzzleCategory& category)
{
    Playthrough::Score score;
    AddProgress(category, score);
    return score.Items - score.ItemsEarned + score.Zones - score.ZonesOpened;
}

} // namespace

void Playthrough::PlayWholeGame()
{
    _bot.GoHome();
    for (const Ref<PuzzleCategory>& category : Sight::Game().Categories())
        PlayCategory(*category);
}

void Playthrough::PlayCategory(PuzzleCategory& category)
{
    if (CountLeftToEarn(category) == 0)
        return;
    // Every win earns something, and a bag that is already begun is followed by a whole one.
    int winsLeft = CountLeftToEarn(category) + 2 * CountOf(category.Celebrations());
    _bot.OpenCategory(category);
    _bot.TapOnPage("Play");
    // The first scene is won before the first check. With 8 rewards left and 3 celebrations the
    // limit is 8 + 2 * 3 = 14 wins: if the 14th does not finish the category, this throws instead
    // of playing on forever.
    for (PlayScene(); CountLeftToEarn(category) > 0 || !HasPlayedEveryCelebration(category); PlayScene()) {
        if (--winsLeft <= 0)
            throw std::runtime_error("The category " + Printable(category.Name()) + " has stopped giving rewards");
        _bot.GoToNextScene();
    }
    _bot.GoHome();
}

// Plays one scene even for a count of 0. A count of 3 gives three wins with two moves to a next
// scene between them.
void Playthrough::PlayScenes(const PuzzleCategory& category, int count)
{
    _bot.OpenCategory(category);
    _bot.TapOnPage("Play");
    for (PlayScene(); --count > 0; PlayScene())
        _bot.GoToNextScene();
    _bot.GoHome();
}

void Playthrough::PlayScreen(const ScreenName& screen)
{
    screen.Open(_driver);
    switch (screen.Type) {
    case ScreenName::Kind::Page:
        return _bot.GoHome();
    case ScreenName::Kind::Scene:
        return PlayScene();
    case ScreenName::Kind::Celebration:
        // Opening a celebration has already won a scene through Staging, not through PlayScene, so
        // that win is counted here. The reward page is sure to be due, since Open asks for a
        // celebration with a reward.
        ++_scenesWon;
        PlayCelebration();
        return _driver.WaitFor("the reward page", [] { return Sight::IsPageShown("RewardItem"); });
    }
}

void Playthrough::PlayScene()
{
    _bot.WinScene();
    ++_scenesWon;
    _bot.AwaitAftermath();
    if (Sight::Celebration())
        PlayCelebration();
}

void Playthrough::PlayCelebration()
{
    // The names are noted before the bot plays, so that the instance is not touched once its game
    // is over.
    const CelebrationGame& game = *Sight::Celebration();
    _playedTemplates.insert(game.GetNode().Name());
    _playedClasses.insert(TypeName(typeid(game)));
    _bot.PlayCelebration();
}

// Compares the names of templates, not classes, since templates may share a class. A category
// without celebrations counts as done.
bool Playthrough::HasPlayedEveryCelebration(const PuzzleCategory& category) const
{
    return AllOf(category.Celebrations(), [this](const CelebrationRef& c) { return _playedTemplates.count(c.Name()); });
}

// The wins are those of this object, while items and zones include what was earned before it
// began.
Playthrough::Score Playthrough::Tally() const
{
    Score score;
    score.ScenesWon = _scenesWon;
    score.CelebrationClasses = CountOf(_playedClasses);
    for (const Ref<PuzzleCategory>& category : Sight::Game().Categories())
        AddProgress(*category, score);
    return score;
}

std::string Playthrough::Score::ToJson(int warnings) const
{
    // Doubled braces print as single ones, and the two literals join into one line.
    return fmt::format(R"({{"scenesWon":{},"itemsEarned":{},"items":{},"zonesOpened":{},"zones":{},)"
                       R"("celebrationClasses":{},"warnings":{}}})",
                       ScenesWon, ItemsEarned, Items, ZonesOpened, Zones, CelebrationClasses, warnings);
}
