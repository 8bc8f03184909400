#include "engine/storage/Resources.h"

#include "support/ArrivingFiles.h"
#include "support/EngineTest.h"

class ResourcesTest : public EngineTest {
protected:
    ResourcesTest()
    {
        WriteContent("early.txt", "early");
        Resources::SetLateFiles(_late);
        _late->OnTheirWay = {"late.txt"};
    }

    std::shared_ptr<ArrivingFiles> _late = std::make_shared<ArrivingFiles>();
};

TEST_F(ResourcesTest, AFileOnItsWayExistsButIsReadOnlyOnceItHasArrived)
{
    EXPECT_TRUE(Resources::Exists("late.txt"));
    EXPECT_FALSE(Resources::Exists("other.txt"));
    EXPECT_FALSE(Resources::Read("late.txt"));
    EXPECT_EQ(AsText(Resources::Read("early.txt").value()), "early");
    ResourceRequest request = Resources::ReadAsync("late.txt");
    for (int frame = 0; frame < 3; ++frame)
        RunFrame();
    EXPECT_FALSE(request.IsDone());
    EXPECT_FALSE(request.Take());

    WriteContent("late.txt", "late");
    // Taken off the list only after its content is written, so there is no moment at which the
    // file is neither coming nor there.
    _late->OnTheirWay.clear();
    while (!request.IsDone())
        RunFrame();
    EXPECT_EQ(AsText(request.Take().value()), "late");
    EXPECT_EQ(AsText(Resources::Read("late.txt").value()), "late");
    // Only the direct Read warned; the waiting request did not.
    EXPECT_EQ(CountInLog("late.txt has not arrived yet"), 1);
}

TEST_F(ResourcesTest, ARequestWaitsOnlyWhileTheFileIsAwaitedButAPictureIsLeftOutUntilTheFileHasCome)
{
    ResourceRequest request = Resources::ReadAsync("late.txt");
    RunFrame();
    EXPECT_FALSE(request.IsDone());

    // Giving up on the file ends the request empty-handed, yet the file still counts as on its
    // way.
    _late->NoLongerAwaited = {"late.txt"};
    // The limit of 100 frames turns a request that never finishes into a failed check instead of
    // an endless loop.
    for (int frame = 0; frame < 100 && !request.IsDone(); ++frame)
        RunFrame();
    EXPECT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Take());
    EXPECT_TRUE(Resources::IsOnItsWay("late.txt"));

    WriteContent("late.txt", "late");
    _late->OnTheirWay.clear();
    EXPECT_FALSE(Resources::IsOnItsWay("late.txt"));
    EXPECT_EQ(AsText(Resources::Read("late.txt").value()), "late");
}

TEST_F(ResourcesTest, ARequestMadeEmptyIsDoneAndHandsNothingOver)
{
    ResourceRequest empty;
    EXPECT_TRUE(empty.IsDone());
    EXPECT_FALSE(empty.Take());
}
