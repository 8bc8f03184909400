/*
 * Plays the planet celebration from its first sleeping planets to the reward and checks which
 * planet a tap wakes, how moons and rays move, and how the picture adapts to buttons and screen
 * shapes. The fixture opens the scene and collects the planets once, so the tests address them by
 * orbit index. A planet counts as awake when its picture is pure white.
 */
#include "engine/base/Time.h"
#include "support/MiniGame.h"
#include "ui/UIGui.h"

namespace {

struct PlanetWake : MiniGame {
    // Two pictures for the four orbits. The planets come from the innermost to the outermost.
    PlanetWake()
    {
        // The overrides must be in place before Open. Both planet slots start as null and are
        // filled through the secret item keys.
        Adjust("Space_PlanetWake", R"({"_planetSprites": [null, null], "_secretSprites": [
            {"Field": "_planetSprites", "Index": 0, "ItemKey": "red-planet"},
            {"Field": "_planetSprites", "Index": 1, "ItemKey": "pink-planet"}]})");
        Open("Space_PlanetWake", true);
        Wait(1s);
        Planets = Showing("-planet");
    }

    bool IsAwake(int planet) { return Planets.at(planet)->Get<Image>().GetColor() == Color::White; }

    std::vector<Ref<Node>> Planets;
};

TEST_F(PlanetWake, TapsWakeTheNearestSleeperAndTheLastSetsTheSunAblaze)
{
    // Two pictures share four planets as three and one; either may be the common one, hence the
    // absolute value.
    EXPECT_EQ(std::abs(CountShowing("red-planet") - CountShowing("pink-planet")), 2);
    TapAt(Planets.at(2)->Position());
    Wait(0.8s);
    for (int planet = 0; planet < 4; ++planet)
        EXPECT_EQ(IsAwake(planet), planet == 2);
    EXPECT_EQ(CountShowing("littleMoon"), 0);

    // The first tap woke planet 2, so three of these five find a sleeper: 1 + 3 pops, and the two
    // spare taps add none.
    for (int tap = 0; tap < 5; ++tap)
        TapAt({1900, 20});
    EXPECT_EQ(Heard(Sound::Pop), 4);
    Wait(1.6s);
    EXPECT_EQ(CountShowing("littleMoon"), 2);
    EXPECT_FALSE(IsRevealing());
    Wait(0.5s);
    EXPECT_EQ(Heard(Sound::Click), 6);
    EXPECT_TRUE(IsRevealing());
}

TEST_F(PlanetWake, AMoonPassesInFrontOfItsPlanetBelowItAndBehindItAbove)
{
    const Ref<Node> planet = Planets.at(1);
    TapAt(planet->Position());
    Wait(0.8s);
    const Ref<Node> moon = Showing("littleMoon").at(0);
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        // A higher sibling index is drawn later, so the moon must be in front exactly while it is
        // lower on the stage.
        ASSERT_EQ(moon->SiblingIndex() > planet->SiblingIndex(), moon->Position().y < planet->Position().y);
    }
}

TEST_F(PlanetWake, TheRaysSpeedUpGentlyAsTheSunBlazes)
{
    const Ref<Node> rays = Showing("rays").at(0);
    for (int tap = 0; tap < 4; ++tap)
        TapAt({1900, 20});
    float fastest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        const float before = rays->Rotation();
        Step();
        // Taking the fastest single frame, in degrees per second, exposes a jerk that an average
        // would hide.
        fastest = std::max(fastest, (rays->Rotation() - before) / Time::Delta());
    }
    EXPECT_NEAR(fastest, 60, 1);
}

TEST_F(PlanetWake, ASleeperDriftsOutFromUnderTheButtons)
{
    Node& button = UIGui::Instance()->PlaySmallRect();
    button.SetWorldPosition(Planets.at(3)->WorldPosition());
    Wait(5s);
    EXPECT_GT(Distance(button.WorldCenter(), Planets[3]->WorldPosition()), 150);
    EXPECT_FALSE(IsAwake(3));
}

TEST_F(PlanetWake, TheSkyFollowsAResizedScreen)
{
    const Node& star = *StageNode().Find("Star");
    const Vec2 place = star.Position() / StageNode().Size();
    Headless().SetSize(400, 300);
    Step(3);
    const Vec2 size = StageNode().Size();
    ASSERT_NEAR(size.y, 1440, 1);
    EXPECT_EQ(StageNode().Find("Sky")->Size(), size);
    EXPECT_LT(Distance(star.Position(), place * size), 1);
    EXPECT_LT(Distance(Showing("space/sun").at(0)->Position(), size / 2.f), 1);
    // Dividing x by 1.4 turns the elliptical orbit into a circle of radius 0.41 * 1440 = 590.4.
    EXPECT_NEAR(Length((Planets.at(3)->Position() - size / 2.f) / Vec2(1.4f, 1)), 0.41f * 1440, 7);

    Headless().SetSize(270, 480);
    Step(3);
    // The narrow stage has its centre at x = 540, so dots must lie between 89 and 991.
    for (const Node* dot : Sight::AllNamed("Dot", StageNode()))
        ASSERT_LE(std::abs(dot->Position().x - 540), 540 - 89) << "a whole planet fits on every part of its orbit";
}

} // namespace
