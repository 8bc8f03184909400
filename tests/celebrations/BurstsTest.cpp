/*
 * Checks how long the win and swap bursts keep pictures on show, by counting active pooled images
 * just before and just after the expected end.
 */
#include "celebrations/SwapBurst.h"
#include "celebrations/UIWinCelebration.h"
#include "core/pools/PoolService.h"
#include "core/pools/UIPooledImage.h"
#include "support/Play.h"

namespace {

struct Bursts : Play {
    static int PicturesUnder(const Node& node)
    {
        int count = 0;
        // Adds 1 for an image that is active together with its ancestors, and 0 otherwise.
        for (const UIPooledImage* image : node.FindAllBelow<UIPooledImage>())
            count += image->GetNode().IsActiveInHierarchy();
        return count;
    }
};

TEST_F(Bursts, AWinBurstLastsItsTimeAndASecondWinStartsItOver)
{
    const Node& burst = UIWinCelebration::Instance()->GetNode();
    UIWinCelebration::Play();
    Wait(1s);
    UIWinCelebration::Play();
    // This is 3.3 s after the first Play but 2.3 s after the second, so pictures still on show
    // prove that the second one restarted the time.
    Wait(2.3s);
    EXPECT_GT(PicturesUnder(burst), 0);
    Wait(0.15s);
    EXPECT_EQ(PicturesUnder(burst), 0);
}

TEST_F(Bursts, ASwapBurstGoesBackToItsPoolWhenItsLongestPartEnds)
{
    SwapBurst& burst = PoolService::Get<SwapBurst>(*Template::Load("Effects/SwapBurst"), Sight::Gui());
    burst.Play(200);
    Wait(1.05s);
    EXPECT_TRUE(burst.GetNode().IsActiveInHierarchy());
    // Three pictures are left just before the end; 0.1 s later the burst's own node must be
    // inactive too.
    EXPECT_EQ(PicturesUnder(burst.GetNode()), 3);
    Wait(0.1s);
    EXPECT_FALSE(burst.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(PicturesUnder(burst.GetNode()), 0);
}

} // namespace
