/*
 * Plays generated tones and altered Ogg files through the engine and measures the interleaved
 * stereo samples that the headless device pulls from the mixer. Play puts a source on the shared
 * speaker node, Listen collects the output, and Peak, LargestStep and Cycles turn it into
 * loudness, clicks and pitch. The later tests damage copies of one real clip at chosen bytes. They
 * separate clips refused at loading from clips whose damage shows only in decoding, and count the
 * warnings for each.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/base/LittleEndian.h"
#include "engine/scene/FieldValue.h"
#include "engine/storage/Resources.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

using Stereo = std::vector<float>;

// A cosine, so it starts and ends with a jump that the mixer has to soften.
Waveform Tone(float hertz, float loudness = 0.5f, int rate = 22050)
{
    // As many samples as the rate make every tone one second long, which the timing in the tests
    // below relies on. At loudness 0.5 the samples peak at 16383.
    Waveform tone{rate, std::vector<std::int16_t>(rate)};
    for (int i = 0; i < rate; ++i)
        tone.Samples[i] = static_cast<std::int16_t>(32767 * loudness * std::cos(2 * M_PI * hertz * i / rate));
    return tone;
}

// Left and right samples alternate, so side 0 starts at the first left sample, side 1 at the first
// right one, and both advance by two. Empty sound has a peak of 0.
float Peak(const Stereo& sound, int side = 0)
{
    float peak = 0;
    for (std::size_t i = side; i < sound.size(); i += 2)
        peak = std::max(peak, std::abs(sound[i]));
    return peak;
}

// Calls `measure` with each left sample and the one before it, and adds the results up with `combine`.
template <class Measure, class Combine>
float OverSteps(const Stereo& sound, Measure measure, Combine combine)
{
    // The sample before the first counts as 0, so a sound that starts with a jump shows up as a
    // large step. Starting from 0 suits both uses, a maximum of absolute values and a sum.
    float result = 0;
    for (std::size_t i = 0; i < sound.size(); i += 2)
        result = combine(result, static_cast<float>(measure(i > 0 ? sound[i - 2] : 0.f, sound[i])));
    return result;
}

// The largest jump between neighbouring left samples, which is what a click looks like in the
// data.
float LargestStep(const Stereo& sound)
{
    return OverSteps(
        sound, [](float a, float b) { return std::abs(b - a); }, [](float a, float b) { return std::max(a, b); });
}

// Counts upward crossings of zero, one for each cycle: 0.25 s of a 400 Hz tone gives about 100.
float Cycles(const Stereo& sound)
{
    return OverSteps(
        sound, [](float a, float b) { return a < 0 && b >= 0; }, std::plus<>());
}

class AudioTest : public EngineTest {
protected:
    // Each call adds another source to the same node and leaves earlier ones sounding, so a test
    // that wants one tone at a time has to stop the previous one.
    AudioSource& Play(Waveform waveform)
    {
        auto& source = _speaker.Add<AudioSource>();
        source.SetClip(AudioClip::Define("tone", std::move(waveform)));
        source.Play();
        return source;
    }

    // After the gains have settled.
    Stereo Listen(double seconds = 0.1)
    {
        // The first hundredth of a second, in which gains still glide to their new values, is
        // thrown away. Tests that look for clicks need that part and call the device directly.
        Headless().Listen(0.01);
        return Headless().Listen(seconds);
    }

    Node& _speaker = Root().CreateChild("Speaker");
};

TEST_F(AudioTest, ClipsOfAnyRateSoundAtTheirPitch)
{
    for (const int rate : {8000, 22050, 96000}) {
        AudioSource& source = Play(Tone(400, 0.5f, rate));
        EXPECT_NEAR(Cycles(Listen(0.25)), 100, 1) << rate;
        // At pitch 1.5 the 400 Hz tone sounds at 600 Hz, which is 150 cycles in 0.25 s. A cycle
        // cut by the edge of the window accounts for the tolerance of 1. Both stretches together
        // use well under the clip's one second.
        source.SetPitch(1.5f);
        EXPECT_NEAR(Cycles(Listen(0.25)), 150, 1) << rate;
        source.Stop();
    }
}

TEST_F(AudioTest, VolumePanAndMasterVolumeMultiply)
{
    AudioSource& source = Play(Tone(400));
    source.SetVolume(0.5f);
    source.SetPan(-1);
    Audio::SetMasterVolume(0.4f);
    // The tone's 0.5 times volume 0.5 times master volume 0.4 gives 0.1 on the left. Panned to -1,
    // the left side keeps its full level and the right one is silent.
    EXPECT_NEAR(Peak(Listen(), 0), 0.1f, 0.002f);
    EXPECT_NEAR(Peak(Listen(), 1), 0, 0.002f);
    // A master volume above 1 is held at 1, so the peak becomes 0.5 * 0.5 = 0.25 and not seven
    // times that.
    Audio::SetMasterVolume(7);
    EXPECT_NEAR(Peak(Listen(), 0), 0.25f, 0.002f);
}

TEST_F(AudioTest, TheFilterMufflesOnlyHighTonesAndOnlyWhileEnabled)
{
    AudioSource& high = Play(Tone(5000, 0.5f, 48000));
    // The filter works on what its node's sources play. 5000 Hz lies far above the cutoff of 1000
    // and nearly vanishes, while the 200 Hz tone below passes at its full 0.5.
    auto& filter = _speaker.Add<AudioLowPassFilter>();
    filter.SetCutoffFrequency(1000);
    EXPECT_LT(Peak(Listen()), 0.03f);
    filter.SetEnabled(false);
    EXPECT_NEAR(Peak(Listen()), 0.5f, 0.01f);

    high.Stop();
    filter.SetEnabled(true);
    Play(Tone(200));
    EXPECT_NEAR(Peak(Listen()), 0.5f, 0.01f);
}

TEST_F(AudioTest, StartingCuttingOffMutingAndEndingMakeNoClick)
{
    // The pieces are joined before they are measured, so a jump at the seam between two calls is
    // found as well.
    Stereo heard;
    const auto listenOn = [&](double seconds) {
        const Stereo more = Headless().Listen(seconds);
        heard.insert(heard.end(), more.begin(), more.end());
    };
    // At 20 Hz the wave itself moves very little from one sample to the next, so a step of 0.01
    // can only come from a cut. After 0.125 s it has gone through 2.5 cycles and stands at -0.5;
    // starting again from +0.5 without softening would be a step of 1.
    AudioSource& source = Play(Tone(20));
    listenOn(0.125);
    source.Play();
    listenOn(0.1);
    Audio::SetMasterVolume(0);
    listenOn(0.1);
    Audio::SetMasterVolume(1);
    // Long enough for the one-second clip to run out, so its abrupt end is covered too and the
    // last sample has to be exactly 0.
    listenOn(1);
    EXPECT_GT(Peak(heard), 0.49f);
    EXPECT_LT(LargestStep(heard), 0.01f);
    EXPECT_EQ(heard.back(), 0);
}

TEST_F(AudioTest, ManyLoudSoundsAreTurnedDownRatherThanClipped)
{
    for (int i = 0; i < 40; ++i)
        Play(Tone(400, 0.7f));
    const Stereo heard = Listen();
    // Forty tones of 0.7 would add up to 28 when in step, yet the peak stays at 0.95. A sine wave
    // with that peak is above 0.9 for about 21% of the time, which is why the next check allows a
    // quarter of the left samples.
    EXPECT_NEAR(Peak(heard), 0.95f, 0.01f);
    // A clipped wave would sit at the top nearly all the time.
    EXPECT_LT(OverSteps(
                  heard, [](float, float b) { return std::abs(b) > 0.9f; }, std::plus<>()),
              0.25f * heard.size() / 2);
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthEvenWhenNobodyListens)
{
    AudioSource& source = Play(Tone(400));
    // At pitch 2 the one-second clip lasts 0.5 s, so it is still playing after 0.45 s and over
    // after 0.55 s. Nothing pulls samples here, so the end cannot depend on the mixer being read.
    source.SetPitch(2);
    Wait(0.45s);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheDeviceMayPullFromItsOwnThreadAndOutliveTheEngine)
{
    std::atomic<bool> running = true;
    std::atomic<int> pulls = 0;
    // The thread captures its own copy of what Output returns, so it can go on rendering after the
    // engine has been restarted. A block of 128 floats holds 64 stereo frames.
    std::thread device([&, mixer = Audio::Output()] {
        for (float block[128]; running; ++pulls, std::this_thread::yield())
            mixer->Render(block, 64);
    });
    AudioSource& source = Play(Tone(400));
    // Keeps changing and restarting the source until the device has pulled 200 blocks, so that
    // both threads work on the mixer at the same time.
    while (pulls < 200) {
        source.SetPan(0.5f);
        source.Play();
    }
    // The thread is still pulling during the restart, which is the point of the test. It must be
    // told to stop before the join, which would otherwise wait forever.
    Restart();
    running = false;
    device.join();
}

TEST_F(AudioTest, ASoundIsDecodedWhole)
{
    const Ref<AudioClip> click = AudioClip::Load("click-1");
    const auto waveform = click->GetWaveform();
    EXPECT_EQ(waveform->SampleRate, 22050);
    EXPECT_FLOAT_EQ(waveform->Seconds(), click->Length());
    const auto [quietest, loudest] = std::minmax_element(waveform->Samples.begin(), waveform->Samples.end());
    // Negating a 16-bit sample gives an int, so even -32768 has a positive counterpart; the unary
    // plus gives both arguments of max that same type.
    EXPECT_GT(std::max(-*quietest, +*loudest), 0.1 * 32768);
    EXPECT_LT(std::max(-*quietest, +*loudest), 0.71 * 32768);
}

// A sound that is missing, or whose pages are not one mono Vorbis stream, is found when the clip loads. Like one that
// only decoding finds damaged, it stays silent and says so once.
TEST_F(AudioTest, ASoundThatCannotBeReadStaysSilentAndSaysSoOnce)
{
    const std::string file(AsText(Resources::Read("Sounds/click-1.ogg").value()));
    // Byte offsets into the clip. Its first page has a header of 28 bytes, then the 30 bytes of
    // the Vorbis identification packet, so the next page begins at 58. Bytes 14 to 17 of a page
    // hold its stream's serial number, so the change at firstPage + 14 makes that page belong to
    // another stream.
    const std::size_t firstPage = 58, firstHeader = 28, channels = 39, rate = 40;
    const auto changed = [&](std::size_t at, std::string_view bytes) {
        return std::string(file).replace(at, bytes.size(), bytes);
    };
    // The first entry writes no file at all and the second an empty one. "\x7f" stands apart from
    // "FLAC" because the F would otherwise be read as another hexadecimal digit of the escape.
    const std::vector<std::optional<std::string>> files{std::nullopt,
                                                        std::string(),
                                                        file.substr(0, 40),
                                                        file.substr(0, file.size() - 1),
                                                        changed(0, "Ogg!"),
                                                        changed(firstHeader, "OpusHead"),
                                                        changed(firstHeader, "\x7f"
                                                                             "FLAC"),
                                                        changed(channels, "\2"),
                                                        changed(rate, std::string(4, '\0')),
                                                        changed(firstPage + 14, "\7"),
                                                        file + "OggS"};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = "unreadable-" + std::to_string(i);
        if (files[i])
            WriteContent("Sounds/" + name + ".ogg", *files[i]);
        const Ref<AudioClip> clip = AudioClip::Load(name);
        ASSERT_TRUE(clip) << i;
        auto& source = _speaker.Add<AudioSource>();
        source.SetClip(clip);
        // Two plays, a second load and a direct request for the waveform must together leave one
        // warning. Only GetWaveform throws; Play just leaves the source stopped.
        source.Play();
        source.Play();
        EXPECT_FALSE(source.IsPlaying()) << i;
        EXPECT_TRUE(AudioClip::Load(name) == clip) << i;
        EXPECT_THROW(clip->GetWaveform(), ContentError) << i;
        EXPECT_EQ(CountInLog(name + ".ogg: "), 1) << i;
    }
    ExpectLog("it stays silent");
    // Eleven entries give eleven warnings: one for the file that does not exist and ten for pages
    // that cannot be used.
    EXPECT_EQ(CountInLog("it stays silent"), static_cast<int>(files.size()));
    EXPECT_EQ(CountInLog("Sounds/unreadable-0.ogg: the sound is missing, it stays silent"), 1);
    EXPECT_EQ(CountInLog("the sound is not whole pages of one mono Ogg Vorbis stream"),
              static_cast<int>(files.size() - 1));
}

// Damage within the pages shows at the latest when the clip plays, and then it decodes to its whole length or not at
// all. A stream that ends before the length that its last page gives is padded with silence.
TEST_F(AudioTest, ADamagedSoundDecodesToItsWholeLengthOrNotAtAll)
{
    const std::string file(AsText(Resources::Read("Sounds/click-1.ogg").value()));
    // An Ogg page gives its end position as 64 bits, lowest byte first, from its byte 6 on. For
    // the last page of this mono clip that is the number of samples, so raising it by 5000
    // announces more sound than the stream holds.
    const std::size_t comments = 100, lastPosition = file.rfind("OggS") + 6;
    const auto samples = ReadLittleEndian<std::int64_t>(AsBytes(file), lastPosition);
    constexpr std::int64_t Added = 5000;
    Bytes longer;
    AppendLittleEndian(longer, samples + Added);
    const auto changed = [&](std::size_t at, std::string_view bytes) {
        return std::string(file).replace(at, bytes.size(), bytes);
    };
    const std::string noise(16, '\x5a');
    // Single bytes, found by damaging this clip at random, that would lead the decoder into arithmetic that overflows:
    // a lattice codebook of many dimensions, a code of 31 bits, and samples far beyond full scale.
    const auto byteChanged = [&](std::size_t at, char was, char now) {
        EXPECT_EQ(file[at], was) << "click-1.ogg has changed, so the damage at " << at << " may miss what it was for";
        return changed(at, std::string(1, now));
    };
    const struct {
        std::string Name, File;
        bool Sounds;
    } cases[] = {
        {"comments", changed(comments, noise), false},
        {"codebooks", changed(file.size() / 2, noise), false},
        {"sound", changed(file.size() - 40, noise), true},
        {"longer", changed(lastPosition, AsText(longer)), true},
        {"dimensions", byteChanged(490, '\x64', '\x7a'), false},
        {"long-code", byteChanged(557, '\x82', '\x3d'), false},
        {"loud", byteChanged(1255, '\x02', '\x7a'), true},
        {"louder", byteChanged(2358, '\x70', '\x71'), true},
    };
    for (const auto& [name, bytes, sounds] : cases) {
        WriteContent("Sounds/" + name + ".ogg", bytes);
        const Ref<AudioClip> clip = AudioClip::Load(name);
        if (!sounds) {
            EXPECT_THROW(clip->GetWaveform(), ContentError) << name;
            // Asking again has to fail again, and not hand out something half decoded by the first
            // attempt.
            EXPECT_THROW(clip->GetWaveform(), ContentError) << name << ", and again";
            continue;
        }
        const auto waveform = clip->GetWaveform();
        EXPECT_FLOAT_EQ(waveform->Seconds(), clip->Length()) << name;
        if (name == "longer") {
            ASSERT_EQ(waveform->Samples.size(), static_cast<std::size_t>(samples + Added));
            // Only the last 2500 of the 5000 added samples have to be silent, as the last block
            // may still carry some sound past the old end.
            EXPECT_TRUE(std::all_of(waveform->Samples.end() - Added / 2, waveform->Samples.end(),
                                    [](std::int16_t sample) { return sample == 0; }));
        }
    }
}

// Books that no encoder writes, but which the decoder plays without harm, are not refused: one without values that
// is very wide, and one of many entries with a code of 31 bits. The clip sounds as it did before.
TEST_F(AudioTest, UnusualCodebooksThatTheDecoderHandlesStillSound)
{
    const std::string file(AsText(Resources::Read("Sounds/click-1.ogg").value()));
    const auto intact = AudioClip::Load("click-1")->GetWaveform();
    const struct {
        std::string Name;
        std::size_t At;
        char Was, Now;
    } cases[] = {
        {"wide", 179, '\x00', '\x40'},
        {"long-code", 190, '\x8e', '\x3c'},
    };
    for (const auto& [name, at, was, now] : cases) {
        ASSERT_EQ(file[at], was) << "click-1.ogg has changed, so the change at " << at << " may miss its book";
        WriteContent("Sounds/unusual-" + name + ".ogg", std::string(file).replace(at, 1, 1, now));
        // PlayableWaveform is tested before its samples are compared, so a refused clip fails the
        // check with its name. The samples must match the intact clip exactly.
        const auto waveform = AudioClip::Load("unusual-" + name)->PlayableWaveform();
        EXPECT_TRUE(waveform && waveform->Samples == intact->Samples) << name;
    }
}

// Damage that only decoding finds must not throw out of whatever played the sound.
TEST_F(AudioTest, ASoundDamagedWithinStaysSilentAndSaysSoOnce)
{
    const std::string file(AsText(Resources::Read("Sounds/click-1.ogg").value()));
    int silent = 0, foundByDecoding = 0;
    // Overwrites 16 bytes at a time in steps of 24, each time in a fresh copy under its own name.
    // The condition keeps the replaced stretch inside the file, so its length does not change.
    for (std::size_t at = 120; at + 16 < file.size(); at += 24) {
        const std::string name = "within-" + std::to_string(at);
        WriteContent("Sounds/" + name + ".ogg", std::string(file).replace(at, 16, std::string(16, '\x5a')));
        const Ref<AudioClip> clip = AudioClip::Load(name);
        auto& source = _speaker.Add<AudioSource>();
        source.SetClip(clip);
        EXPECT_NO_THROW(source.Play());
        EXPECT_NO_THROW(source.Play());
        if (!source.IsPlaying()) {
            ++silent;
            // A clip refused at loading has no length.
            foundByDecoding += clip->Length() > 0;
        }
    }
    // Without this the test could pass with every damaged clip refused at loading, and the case it
    // is about would never have run.
    ASSERT_GT(foundByDecoding, 0) << "no damage here is found only by decoding";
    ExpectLog("it stays silent");
    EXPECT_EQ(CountInLog("it stays silent"), silent);
}

} // namespace
