#pragma once

#include "playtest/Bot.h"
#include "playtest/ScreenName.h"

#include <set>
#include <string>

// Has the bot play, and keeps the score.
class Playthrough {
public:
    // Of the secret items and scenes, those of the starting content included.
    struct Score {
        int ScenesWon = 0;
        int ItemsEarned = 0;
        int Items = 0;
        int ZonesOpened = 0;
        int Zones = 0;
        int CelebrationClasses = 0;

        // One line, with the warnings that were logged.
        std::string ToJson(int warnings) const;
    };

    explicit Playthrough(Driver& driver) : _driver(driver), _bot(driver) {}

    // From the menu and back to it, category by category.
    void PlayWholeGame();
    // Until everything in it is earned and each of its celebrations has come up. Nothing when there is nothing to earn.
    void PlayCategory(PuzzleCategory& category);
    // From the menu and back to it.
    void PlayScenes(const PuzzleCategory& category, int count);
    // Opens the screen, and plays it to its end.
    void PlayScreen(const ScreenName& screen);

    Score Tally() const;

private:
    void PlayScene();
    void PlayCelebration();
    bool HasPlayedEveryCelebration(const PuzzleCategory& category) const;

    Driver& _driver;
    Bot _bot;
    int _scenesWon = 0;
    std::set<std::string> _playedTemplates;
    std::set<std::string> _playedClasses;
};
