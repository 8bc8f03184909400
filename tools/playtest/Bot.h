#pragma once

#include "playtest/Driver.h"

class PuzzleCategory;

// Plays the game as a child would: it looks at what is on the screen, and acts by touching it and in no other way.
// Whatever does not work out in good time is an exception.
class Bot {
public:
    explicit Bot(Driver& driver) : _driver(driver) {}

    // From the menu: turns the carousel to the category, and opens its page.
    void OpenCategory(const PuzzleCategory& category);
    // Taps the node as soon as it takes taps.
    void TapButton(const Node& button);
    // The same for a button of the topmost page.
    void TapOnPage(std::string_view button);
    void AwaitScene();
    // Drags every waiting piece to its cell.
    void WinScene();
    // Waits for what follows a win: a celebration, a reward page or the big play button.
    void AwaitAftermath();
    // Until it ends, or until `shouldStop`, which is asked after every frame.
    void PlayCelebration(const Driver::Condition& shouldStop = {});
    // From a reward page or the end of a celebration.
    void GoToNextScene();
    // Closes pages and leaves the scene until the menu shows.
    void GoHome();

private:
    void LeavePage();

    Driver& _driver;
};
