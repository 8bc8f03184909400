/*
 * Builds a SoundService from a small JSON template, plays sounds through it and reads from its
 * audio sources which clip each voice is playing. The sources come in a fixed order, ordinary
 * voices first, so a text with one character a voice shows the whole state. The last test covers
 * the stored volume.
 */
#include "core/sound/SoundService.h"

#include "core/sound/SettingsService.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace {

using Sound = SoundService::Sound;

class SoundServiceTest : public EngineTest {
protected:
    void MakeService(const std::string& fields)
    {
        // Only "long" has a second character, so it gets 100 samples and the others 10. At a rate
        // of 10 it outlasts the wait of two seconds below, and they do not.
        for (const char* name : {"a", "b", "w", "long"})
            AudioClip::Define(name, {10, std::vector<std::int16_t>(name[1] ? 100 : 10)});
        const std::string json = R"({"name": "Sounds", "components": {"SoundService": {)" + fields + "}}}";
        _voices = Template::Parse("Sounds", json).Instantiate(Root()).FindAllBelow<AudioSource>();
    }

    // The initial of each voice's clip, or a dot while it is silent. The last two are the fanfares.
    std::string Playing() const
    {
        std::string initials;
        for (const AudioSource* voice : _voices)
            initials += voice->IsPlaying() ? voice->Clip()->Name()[0] : '.';
        return initials;
    }

    std::vector<AudioSource*> _voices;
};

TEST_F(SoundServiceTest, TwoClipsAlternateWithALittleChangeOfPitch)
{
    MakeService(R"("_pop": ["a", "b"], "_voices": 0)");
    // Asking for no voices still gives one, beside the two fanfares.
    ASSERT_EQ(_voices.size(), 3u);
    for (int i = 0; i < 20; ++i) {
        const Ref<AudioClip> clip = _voices[0]->Clip();
        const float pitch = _voices[0]->Pitch();
        SoundService::Play(Sound::Pop);
        EXPECT_NE(_voices[0]->Clip(), clip);
        EXPECT_NE(_voices[0]->Pitch(), pitch);
        EXPECT_NEAR(_voices[0]->Pitch(), 1, 0.0601f);
    }
}

TEST_F(SoundServiceTest, ASilentVoiceIsPreferredAndOtherwiseTheyAreCutOffInTurn)
{
    MakeService(R"("_click": ["a"], "_pop": ["b"], "_place": ["long"], "_voices": 3)");
    // Miss has no clips and takes no voice.
    for (const Sound sound : {Sound::Place, Sound::Click, Sound::Place, Sound::Miss})
        SoundService::Play(sound);
    Wait(2s);
    EXPECT_EQ(Playing(), "l.l..");
    SoundService::Play(Sound::Pop);
    EXPECT_EQ(Playing(), "lbl..");
    // With no voice silent, the turn goes on after the one used last: "lbl" becomes "lba", then
    // "bba".
    SoundService::Play(Sound::Click);
    SoundService::Play(Sound::Pop);
    EXPECT_EQ(Playing(), "bba..");
}

TEST_F(SoundServiceTest, ARewardWithoutClipsBorrowsTheWinsButNotItsVoice)
{
    MakeService(R"("_win": ["w"])");
    SoundService::Play(Sound::Win);
    SoundService::Play(Sound::Reward);
    EXPECT_EQ(Playing(), "....ww");
}

TEST_F(SoundServiceTest, TheVolumeIsClampedHeardAtOnceAndRemembered)
{
    EXPECT_EQ(SettingsService::SoundVolume(), 1);
    for (const auto& [given, kept] : {std::pair(1.5f, 1.f), {-0.2f, 0.f}, {0.25f, 0.25f}}) {
        SettingsService::SetSoundVolume(given);
        EXPECT_EQ(Preferences::GetFloat("settings_sound_volume", -1), kept);
        EXPECT_EQ(Audio::MasterVolume(), kept);
    }
    // The volume must come from the preferences, and Init has to apply it.
    Restart();
    SettingsService::Init();
    EXPECT_EQ(Audio::MasterVolume(), 0.25f);
}

} // namespace
