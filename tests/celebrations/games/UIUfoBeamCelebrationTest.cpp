/*
 * Holds a finger on creatures so that a saucer lifts them with its beam. The tests read the height
 * of a lift from the creature's rotation, and find out when a release drops it, how a sliding
 * finger takes several and which capture brings the reward.
 */
#include "support/MiniGame.h"

namespace {

struct UfoBeam : MiniGame {
    void OpenWith(int ufos, int pets)
    {
        Adjust("Space_UfoBeam", R"({"_petSprites": ["items/flag-astronaut"], "_secretSprites": [
            {"Field": "_backgroundSprite", "ItemKey": "planet", "IsScene": true}], "_ufoCount": )" +
                                    std::to_string(ufos) + R"(, "_petCount": )" + std::to_string(pets) + "}");
        Open("Space_UfoBeam", true);
        Wait(4s);
    }

    std::vector<Ref<Node>> Pets() { return Showing("flag-astronaut"); }
    // The creature spins a turn and a half on its way up.
    void AwaitLift(const Node& pet, float lift)
    {
        // One and a half turns are 540 degrees, so a lift of 0.5 means more than 270 and 0.63 more
        // than 340.2.
        ASSERT_TRUE(WaitUntil([&] { return pet.Rotation() > 540 * lift; }, 4s));
    }
};

TEST_F(UfoBeam, ACreatureLetGoEarlySinksBackButOnceCapturedItRisesByItself)
{
    OpenWith(1, 4);
    const Ref<Node> pet = Pets().at(0);
    const Vec2 home = pet->Position();
    PressAt(home);
    AwaitLift(*pet, 0.5f);
    const Ref<Node> beam = Showing("space/beam").at(0);
    EXPECT_NEAR(beam->Position().x, home.x, 2);
    // The beam hangs from its position, so subtracting its height gives the lower end: 183.6 - 42
    // = 141.6.
    EXPECT_NEAR(beam->Position().y - beam->Size().y, 0.17f * 1080 - 0.15f * 280, 1);
    ReleaseAt(home);
    Wait(0.7s);
    EXPECT_LT(Distance(pet->Position(), home), 8);

    PressAt(home);
    // Half way up was not enough to keep the creature; from 0.63 it goes on without the finger,
    // leaving three of four.
    AwaitLift(*pet, 0.63f);
    ReleaseAt(home);
    Wait(0.7s);
    EXPECT_EQ(Pets().size(), 3u);
}

TEST_F(UfoBeam, AFingerThatSlidesOntoCreaturesTakesThemOneAfterAnother)
{
    OpenWith(1, 4);
    const std::vector<Ref<Node>> pets = Pets();
    PressAt({1800, 900});
    Wait(0.5s);
    EXPECT_NEAR(Showing("space/saucer").at(0)->Position().x, 960, 1);
    MoveTo(pets.at(1)->Position());
    AwaitLift(*pets[1], 0.3f);
    // The finger leaves the first creature at a lift of 0.3, but both must be taken in the end.
    MoveTo(pets.at(2)->Position());
    Wait(3s);
    EXPECT_EQ(Heard(Sound::Pop), 2);
}

TEST_F(UfoBeam, TheRewardComesWithTheLastCreatureOfTheLastSaucer)
{
    OpenWith(2, 1);
    HoldAt(Pets().at(0)->Position(), 2.3s);
    EXPECT_TRUE(Pets().empty());
    EXPECT_FALSE(IsRevealing());
    Wait(6s);
    HoldAt(Pets().at(0)->Position(), 2.3s);
    EXPECT_TRUE(IsRevealing());
}

} // namespace
