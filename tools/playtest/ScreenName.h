#pragma once

#include <string>
#include <vector>

class Driver;

// A screen of the game as the command line names it: page/NAME, scene/CATEGORY/KEY or celebration/TEMPLATE.
struct ScreenName {
    enum class Kind { Page, Scene, Celebration };

    Kind Type = Kind::Page;
    std::string Text;

    // Both ask the running game. Find ignores case, and throws for a screen that the game does not have.
    static std::vector<ScreenName> All();
    static ScreenName Find(std::string_view text);

    // What follows the last slash.
    std::string Key() const { return Text.substr(Text.rfind('/') + 1); }
    // A celebration comes with a reward.
    void Open(Driver& driver) const;
};
