/*
 * Sends queues of three cars through a traffic light and checks when a tap counts, how the cars
 * set off and when the reward comes. Lamp 0 is lit while the cars wait, then lamp 1 and lamp 2
 * follow a valid tap.
 */
#include "support/MiniGame.h"

namespace {

struct Traffic : MiniGame {
    void OpenQueue(bool withReward)
    {
        Adjust("Vehicles_Traffic", R"({"_carSprites": ["items/car"], "_carsPerRound": 3, "_secretSprites": [
            {"Field": "_backgroundSprite", "Index": -1, "ItemKey": "airport", "IsScene": true}]})");
        Open("Vehicles_Traffic", withReward);
    }

    Vec2 Light() { return StageNode().Find("Light")->Position(); }
    bool IsLit(int lamp) { return Showing("vehicles/lamp").at(lamp)->Get<Image>().GetColor().a == 1; }
};

TEST_F(Traffic, OnlyATapOnTheLightOnceAllCarsWaitSendsThemOffOneByOne)
{
    OpenQueue(false);
    // Neither a tap before the cars have arrived nor one beside the light may change the lamp.
    TapAt(Light());
    Wait(4s);
    TapAt({900, 300});
    Wait(1s);
    EXPECT_TRUE(IsLit(0));

    TapAt(Light());
    Wait(0.3s);
    EXPECT_TRUE(IsLit(1));
    EXPECT_EQ(Heard(Sound::Place), 0);
    for (int honks = 1; honks <= 3; ++honks) {
        Wait(0.28s);
        EXPECT_EQ(Heard(Sound::Place), honks);
    }
    EXPECT_TRUE(IsLit(2));
    EXPECT_TRUE(WaitUntil([this] { return IsLit(0); }));
    EXPECT_EQ(Heard(Sound::Place), 3);
}

TEST_F(Traffic, CarsNeverTouchAndTheVeryLastBringsTheRewardAtTheLight)
{
    OpenQueue(true);
    bool touched = false;
    // Besides answering whether the reward is showing, the predicate records any overlap while it
    // waits. Cars touch when their centres are closer than the width of the follower.
    const auto watch = [&] {
        const auto cars = Showing("items/car");
        for (std::size_t i = 1; i < cars.size(); ++i)
            touched |= cars[i - 1]->Position().x - cars[i]->Position().x < cars[i]->Size().x;
        return IsRevealing();
    };
    WaitUntil(watch, 4s);
    TapAt(Light());
    // These nine seconds cover the departure of the first queue and the arrival of the second,
    // with no reward yet.
    EXPECT_FALSE(WaitUntil(watch, 9s));
    TapAt(Light());
    ASSERT_TRUE(WaitUntil(watch));
    EXPECT_NEAR(Showing("items/car").back()->Position().x, Light().x, 50);
    EXPECT_FALSE(touched);
}

} // namespace
