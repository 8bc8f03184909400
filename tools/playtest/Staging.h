#pragma once

#include "playtest/Bot.h"

class CelebrationGame;
class PuzzleCategory;
class PuzzleItem;
class PuzzleScene;

// Brings the running game to a scene, a page or a celebration. It prepares the stored progress as long play would have
// left it, and lets the game take its own road from there: a celebration follows a scene that the bot has really won.
// An unknown name is an exception.
class Staging {
public:
    explicit Staging(Driver& driver) : _driver(driver), _bot(driver) {}

    // Every scene and item, so that no win earns anything more.
    static void UnlockEverything();
    // Has one of the category's secret items wait to be revealed.
    static PuzzleItem& PrepareReward(const PuzzleCategory& category, int timesOffered = 0);
    // Has the template come next out of its category's bag.
    static PuzzleCategory& PrepareCelebration(const std::string& name);
    // The template's component.
    static PuzzleScene& FindScene(std::string_view key);

    // With everything unlocked. The answer is the instance, ready to be played.
    PuzzleScene& OpenScene(std::string_view key);
    // With the progress as it is.
    PuzzleScene& EnterScene(PuzzleScene& scene);
    // Returns in the frame in which the celebration starts.
    CelebrationGame& OpenCelebration(const std::string& name, bool withReward);

    // "menu", "loading", "category", "reward-item" and so on.
    static std::vector<std::string> PageNames();
    void OpenPage(std::string_view name);

private:
    void OpenLoadingScreen();
    void OpenRewardItemPage();
    void OpenRewardZonePage();

    Driver& _driver;
    Bot _bot;
};
