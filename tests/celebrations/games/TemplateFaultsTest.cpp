#include "support/MiniGame.h"

namespace {

struct Fault {
    std::string Template;
    std::string Field;
    std::string Value;
};

using TemplateFaults = MiniGame;

// Each of these would crash its game, or leave the child in one that cannot be ended.
TEST_F(TemplateFaults, AreRefusedByTheNameOfTheField)
{
    const Fault faults[] = {
        {"Animals_Clouds", "_tileSprites", "[]"},
        {"Animals_SandChest", "_toolSprite", "null"},
        {"Animals_Balloons", "_balloonTemplate", "\"Effects/Pop\""},
        {"Animals_FruitBasket", "_catcherSprite", "null"},
        {"Fairy_Cauldron", "_spots", "[]"},
        {"Fairy_DragonEgg", "_crackSprites", "[]"},
        {"Fairy_DragonFire", "_lanternSpots", "[]"},
        {"Fairy_WizardStars", "_ballSprite", "null"},
        {"Fairy_FrogPrince", "_maxFrogs", "0"},
        {"Fairy_GenieLamp", "_rubCount", "0"},
        {"Fairy_MagicCarpet", "_lanternsAtOnce", "0"},
        {"Fairy_Pumpkin", "_wandSprite", "null"},
        {"Fairy_Rainbow", "_bandColors", "[]"},
        {"Fairy_Spyglass", "_thingCount", "0"},
    };
    for (const Fault& fault : faults) {
        const std::string complaint = fault.Template + ": " + fault.Field;
        SCOPED_TRACE(complaint);
        ExpectLog(complaint);
        Adjust(fault.Template, "{\"" + fault.Field + "\": " + fault.Value + "}");
        Staging::PrepareCelebration(fault.Template);
        OpenScene(fault.Template.starts_with("Animals") ? "farm" : "pond");
        Player.WinScene();
        EXPECT_TRUE(WaitUntil([&] { return CountInLog(complaint) > 0; }));
        EXPECT_FALSE(Sight::Celebration());
    }
}

} // namespace
