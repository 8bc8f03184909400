/*
 * Plays a real scene and times the ambience by emptying a voice's clip and waiting for a new one
 * to appear, with sounds numbered so that the three voices come round in turn.
 */
#include "engine/audio/AudioSource.h"
#include "game/AmbienceService.h"
#include "support/Play.h"

namespace {

class Ambience : public Play {
protected:
    static AudioSource& Voice(int index)
    {
        return *AmbienceService::Instance()->GetNode().FindAllBelow<AudioSource>().at(index % 3);
    }

    bool StartsWithin(int voice, Seconds limit)
    {
        Voice(voice).SetClip(nullptr);
        return WaitUntil([&] { return !!Voice(voice).Clip(); }, limit);
    }
};

TEST_F(Ambience, SoundsTakeTurnsWhileASceneIsOpenAndNeverRepeat)
{
    EXPECT_FALSE(StartsWithin(0, 10s));
    Game().StartSceneLoop(Stage.FindScene("farm"));
    const Vec2 gap = Game().GetAmbience(Stage.FindScene("farm").SceneTypes())->Interval();
    ASSERT_TRUE(StartsWithin(0, Seconds(1 + gap.x)));
    for (int sound = 1; sound < 12; ++sound) {
        // The two waits add up: nothing until just before gap.x, then a clip by gap.y + 0.05
        // seconds after the last start.
        ASSERT_FALSE(StartsWithin(sound, Seconds(gap.x - 0.05)));
        ASSERT_TRUE(StartsWithin(sound, Seconds(gap.y - gap.x + 0.1)));
        EXPECT_NE(Voice(sound).Clip(), Voice(sound - 1).Clip());
    }
    Player.GoHome();
    EXPECT_FALSE(StartsWithin(12, 20s));
}

} // namespace
