/*
 * Spoils a single field of a game's template, wins the scene and expects a log line that names the
 * template and the field, with no celebration on screen. The first test walks a table of faults,
 * restoring each template file before the next round. The second puts the fault one level deeper,
 * in the balloon piece that the game's template refers to. In both, the change must be in place
 * before PrepareCelebration and the win, since the refusal is awaited after them.
 */
#include "engine/storage/Resources.h"
#include "support/MiniGame.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {

struct Fault {
    std::string Template;
    std::string Field;
    // Raw JSON that is spliced in after the colon, so a string must bring its own quotes.
    std::string Value;
};

// Keyed by the part of a template's name before the underscore: "Vehicles_Fuel" gives "Vehicles"
// and so opens "river". A fault with a new prefix needs an entry here, or at() throws.
const std::map<std::string, std::string> FirstScenes{{"Animals", "farm"}, {"Vehicles", "river"}, {"Fairy", "pond"}};

using TemplateFaults = MiniGame;

// Each of these would crash its game, or leave the child in one that cannot be ended.
TEST_F(TemplateFaults, AreRefusedByTheNameOfTheField)
{
    const Fault faults[] = {
        {"Animals_Clouds", "_tileSprites", "[]"},
        {"Animals_SandChest", "_toolSprite", "null"},
        {"Animals_Balloons", "_balloonTemplate", "\"Effects/Pop\""},
        {"Animals_FruitBasket", "_catcherSprite", "null"},
        {"Vehicles_Bridge", "_passAngle", "70"},
        {"Vehicles_CarWash", "_mudColors", "[]"},
        {"Vehicles_Vacuum", "_speckInterval", "0"},
        {"Vehicles_Excavator", "_truckSpeed", "0"},
        {"Vehicles_Fuel", "_pumpSprite", "null"},
        {"Vehicles_Skydive", "_tapRadius", "0"},
        {"Vehicles_Traffic", "_lampOffsets", "[]"},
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
        {"Fairy_GenieLamp", "_rewardRevealTemplate", "null"},
        {"Vehicles_Fuel", "_rewardRevealTemplate", "\"Effects/Pop\""},
        {"Animals_Clouds", "_rewardRevealTemplate", "null"},
        {"Animals_Garden", "_popEffectTemplate", "\"Effects/RewardReveal\""},
        {"Vehicles_Bridge", "_honkEffectTemplate", "\"Effects/RewardReveal\""},
        {"Fairy_FrogPrince", "_heartEffectTemplate", "\"Effects/RewardReveal\""},
    };
    for (const Fault& fault : faults) {
        const std::string complaint = fault.Template + ": " + fault.Field;
        SCOPED_TRACE(complaint);
        ExpectLog(complaint);
        // One fault at a time, so that an earlier one cannot speak for this.
        const std::string path = "Templates/Celebrations/" + fault.Template + ".json";
        // Has to be read before Adjust changes the template, as this text is what the end of the
        // round writes back.
        const std::string intact(AsText(Resources::Read(path).value()));
        Adjust(fault.Template, "{\"" + fault.Field + "\": " + fault.Value + "}");
        Staging::PrepareCelebration(fault.Template);
        OpenScene(FirstScenes.at(fault.Template.substr(0, fault.Template.find('_'))));
        Player.WinScene();
        EXPECT_TRUE(WaitUntil([&] { return CountInLog(complaint) > 0; }));
        EXPECT_FALSE(Sight::Celebration());
        ReplaceContent(path, intact);
    }
}

// A piece reveals the reward itself, so a reveal that is not one would leave its game without an end.
TEST_F(TemplateFaults, APieceThatCannotRevealTheRewardIsRefused)
{
    const std::string complaint = "Animals_Balloons: _balloonTemplate";
    ExpectLog(complaint);
    const std::string path = "Templates/Pieces/Balloon.json";
    auto piece = nlohmann::ordered_json::parse(Resources::Read(path).value());
    // The fault lies in the piece, yet the complaint expected above names _balloonTemplate, the
    // field through which the game refers to that piece.
    piece.at("components").at("CelebrationBalloon")["_revealTemplate"] = "Effects/Pop";
    ReplaceContent(path, piece.dump());
    Relaunch();
    Staging::PrepareCelebration("Animals_Balloons");
    OpenScene("farm");
    Player.WinScene();
    EXPECT_TRUE(WaitUntil([&] { return CountInLog(complaint) > 0; }));
    EXPECT_FALSE(Sight::Celebration());
}

} // namespace
