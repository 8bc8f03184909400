/*
 * Finds aliens that hide in craters, each seen through a clipping window. An occupied window is
 * one with a child, which is how the fixture tells where the alien is and which picture it has.
 * The tests cover how long an alien stays, how it changes place, and the dance after the sixth
 * find.
 */
#include "engine/canvas/RectClip.h"
#include "support/MiniGame.h"

namespace {

struct CraterHide : MiniGame {
    CraterHide()
    {
        Open("Space_CraterHide", true);
        Wait(0.5s);
    }

    // The windows that hold an alien, from far to near.
    std::vector<Node*> Occupied()
    {
        std::vector<Node*> windows;
        for (const RectClip* clip : Sight::AllActive<RectClip>(StageNode()))
            if (clip->GetNode().ChildCount() > 0)
                windows.push_back(&clip->GetNode());
        return windows;
    }
    Node* Window() { return Occupied().at(0); }
    Ref<Sprite> Alien() { return Window()->Child(0).Get<Image>().GetSprite(); }
};

TEST_F(CraterHide, AnAlienWaitsForANewcomerButLaterMovesOnByItself)
{
    const Node* first = Window();
    TapAt({960, 900});
    Wait(8s);
    EXPECT_EQ(Window(), first);

    TapAt(first->Position());
    // The second tap hits a place where the alien has just been found, so it must not count again.
    TapAt(first->Position());
    EXPECT_EQ(Heard(Sound::Pop), 1);
    Wait(1.4s);
    const Node* second = Window();
    // The alien still sits there 4.6 seconds after the find and is gone by 5.2, without a tap.
    Wait(3.2s);
    EXPECT_EQ(Window(), second);
    Wait(0.6s);
    EXPECT_NE(Window(), second);
}

TEST_F(CraterHide, SixFindsInEverNewCratersStartADanceFromTheMiddleOutwards)
{
    for (int find = 1; find < 6; ++find) {
        const Node* window = Window();
        const Ref<Sprite> alien = Alien();
        TapAt(window->Position());
        Wait(1.4s);
        ASSERT_EQ(Occupied().size(), 1u);
        EXPECT_NE(Window(), window);
        EXPECT_NE(Alien(), alien);
    }
    TapAt(Window()->Position());

    const std::vector<RectClip*> craters = Sight::AllActive<RectClip>(StageNode());
    int dancers = 0;
    // Indices into the five windows from far to near, so 2 is the middle one. Each dancer must
    // click in turn, and its window must be filled by then.
    for (const int next : {2, 1, 3, 0, 4}) {
        ++dancers;
        ASSERT_TRUE(WaitUntil([&] { return Heard(Sound::Click) == dancers; }, 1s));
        EXPECT_EQ(craters.at(next)->GetNode().ChildCount(), 1);
    }
    EXPECT_FALSE(IsRevealing());
    Wait(0.8s);
    EXPECT_EQ(Occupied().size(), 5u);
    EXPECT_TRUE(IsRevealing());
}

} // namespace
