/*
 * Checks the record pool and the node pools built for images and particle effects. The tests take
 * instances onto a stage node, release them and follow where they go: back under the pool root,
 * out again with clean settings, or destroyed after a time without use. Destroying a node takes
 * effect later in the frame, so several tests need a Step before they look at the result.
 */
#include "core/pools/PoolService.h"
#include "core/pools/PooledParticleEffect.h"
#include "core/pools/ReusablePool.h"
#include "core/pools/UIPooledImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace {

struct Pools : EngineTest {
    UIPooledImage& TakeImage() { return UIPooledImage::Get(Stage, Sprite::Load("fx/dot"), Color::White, Vec2(10)); }

    PooledParticleEffect& TakeTrail()
    {
        // The two child systems differ in name and space: "TintDots" emits in a custom space and
        // takes the tint, while "tint" does neither. Looping keeps the effect alive until it is
        // stopped.
        const Template& trail = Template::Parse("Trail", R"({ "name": "Trail",
            "components": { "ParticleSystem": { "_loop": true }, "PooledParticleEffect": {} },
            "children": [
              { "name": "TintDots", "components": { "ParticleSystem":
                { "_sprite": "fx/dot", "_space": "Custom", "_burst": 1, "_loop": true, "_life": 0.5 } } },
              { "name": "tint", "components": { "ParticleSystem": { "_sprite": "fx/dot", "_burst": 1, "_life": 0.5 } } }
            ] })");
        return PoolService::Get<PooledParticleEffect>(trail, Stage);
    }

    // In world space.
    static Mesh::Vertex FirstParticleOf(const PooledParticleEffect& effect, std::string_view system)
    {
        Node& node = *effect.GetNode().Find(system);
        Mesh mesh;
        node.Get<ParticleSystem>().FillMesh(mesh);
        // Vertices 0 and 2 are opposite corners of the particle's quad, so their average is its
        // centre.
        const Vec2 middle = (mesh.Vertices.at(0).Position + mesh.Vertices.at(2).Position) / 2.f;
        return {node.TransformPoint(middle), mesh.Vertices[0].Tint, {}};
    }

    Node& Stage = Root().CreateChild("Stage");
};

TEST(ReusablePool, HandsOutTheLastReleasedRecordUnderANewUseId)
{
    ReusablePool<ReusableObject> pool;
    ReusableObject& a = pool.Get();
    ReusableObject& b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    // Releasing a twice must change nothing. If it were queued again, a would come out before b
    // below.
    pool.Release(a);
    EXPECT_EQ(pool.GetExist(0), nullptr);

    EXPECT_EQ(&pool.Get(), &b);
    EXPECT_EQ(&pool.Get(), &a);
    EXPECT_EQ(pool.Get().PoolId, 2);
    EXPECT_EQ(a.SessionId, 3);
}

TEST(ReusablePool, IgnoresIndexesAndRecordsThatAreNotItsOwn)
{
    ReusablePool<ReusableObject> pool, other;
    ReusableObject& own = pool.Get();
    // The only record has index 0, so these lie below, just above and far outside the range.
    for (const int index : {-1, 1, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(pool[index], nullptr);
        pool.Release(index);
    }
    // The foreign record has the same index 0 as the pool's own, so the index alone is not enough
    // to accept a release.
    pool.Release(other.Get());
    EXPECT_TRUE(own.IsUsed());
    EXPECT_EQ(pool.Get().PoolId, 1);
}

TEST_F(Pools, AnImageComesBackCleanAndOnlyOnceHoweverOftenItIsReleased)
{
    UIPooledImage& image = TakeImage();
    image.Image().SetRenderAlpha(0);
    image.Rect().SetPivot({0, 0});
    image.Release();
    // A second release must not queue the image twice, or the two calls of TakeImage below would
    // hand out the same instance.
    image.Release();
    EXPECT_EQ(image.Rect().Parent(), &PoolService::Root());
    EXPECT_FALSE(image.Image().GetSprite());

    EXPECT_EQ(&TakeImage(), &image);
    EXPECT_NE(&TakeImage(), &image);
    EXPECT_EQ(image.Image().RenderAlpha(), 1);
    EXPECT_EQ(image.Rect().Pivot(), Vec2(0.5f));

    // An image made with Create does not come from the pool, so Release leaves it where it is.
    UIPooledImage& scenery = UIPooledImage::Create(Stage, nullptr, Color::White, Vec2(10));
    scenery.Release();
    EXPECT_EQ(scenery.Rect().Parent(), &Stage);
}

TEST_F(Pools, AReleaseUnderAParentThatIsGoingAwayRescuesTheInstanceLateInTheFrame)
{
    const Ref<UIPooledImage> image = TakeImage();
    Stage.Destroy();
    image->Release();
    // The stage is already marked for destruction, and the move to the pool root waits until later
    // in the frame. Without it the image would go down with its parent.
    EXPECT_EQ(image->Rect().Parent(), &Stage);
    Step();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Rect().Parent(), &PoolService::Root());
}

TEST_F(Pools, APoolIsClearedAtTheThirdCheckAfterItsLastUseAndNeverWhileItIsBusy)
{
    const Ref<UIPooledImage> idle = TakeImage();
    TakeImage();
    idle->Release();
    const auto check = [this](int times) {
        for (int i = 0; i < times; ++i) {
            PoolService::ForgetDestroyed();
            PoolService::ClearIdle();
            Step();
        }
    };
    // One image is free but the other is still in use, so even five checks leave the pool alone.
    check(5);
    // This destroys the busy image without a release. The pool must notice that by itself, and
    // only then does the count towards clearing begin.
    Stage.Destroy();
    Step();
    check(2);
    EXPECT_TRUE(idle);
    EXPECT_EQ(PoolService::HandedOutCount(), 0);
    check(1);
    EXPECT_FALSE(idle);
}

TEST_F(Pools, EveryShippedOneShotEffectReturnsByItself)
{
    for (const std::string name :
         {"Splash", "Dust", "Leaves", "Hearts", "Magic", "Smoke", "Fire", "Honk", "Pop", "Stars", "Bubbles"})
        PoolService::Get<PooledParticleEffect>(*Template::Load("Effects/" + name), Stage).Play();
    Wait(0.3s);
    // All eleven effects are still on the stage after 0.3 seconds. Nobody releases them, so
    // leaving it is their own doing.
    EXPECT_EQ(Stage.ChildCount(), 11);
    Wait(2s);
    EXPECT_EQ(Stage.ChildCount(), 0);
}

TEST_F(Pools, ATrailTakesItsTintStaysBehindAndDiesAwayWhenStopped)
{
    constexpr Color Red{1, 0, 0, 1};
    PooledParticleEffect& effect = TakeTrail();
    effect.SetSpace(Stage);
    effect.Tint(Red);
    effect.Play();
    Step();
    effect.GetNode().Move({200, 0});
    EXPECT_EQ(FirstParticleOf(effect, "TintDots").Tint, Red);
    EXPECT_EQ(FirstParticleOf(effect, "tint").Tint, Color::White);
    // Both particles start at the same place. The one in stage space stays behind when the effect
    // moves by 200, and the other moves along.
    EXPECT_NEAR(FirstParticleOf(effect, "tint").Position.x - FirstParticleOf(effect, "TintDots").Position.x, 200, 0.01);

    effect.Stop();
    Wait(0.3s);
    // Particles live for 0.5 seconds, so the effect is still out 0.3 seconds after the stop and
    // returned by 0.6.
    EXPECT_TRUE(PoolService::IsPooledInstance(effect));
    Wait(0.3s);
    EXPECT_FALSE(PoolService::IsPooledInstance(effect));
}

} // namespace
