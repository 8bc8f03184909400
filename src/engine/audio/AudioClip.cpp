/*
 * Keeps one clip per name and decodes its samples at most once. Load reads the file and inspects
 * the stream at once, so the length is known before there are samples. These come from Get, called
 * by the worker or by whoever asks first. When there are none, GetWaveform throws, while
 * PlayableWaveform reports the fault and returns null.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisStream.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/base/WorkerTask.h"
#include "engine/scene/FieldValue.h"
#include "engine/storage/Resources.h"

#include <map>
#include <mutex>
#include <utility>

// Whoever needs the samples first decodes them: the worker, or the clip's first playing. The other waits for it.
struct AudioClip::Decoding {
    std::mutex Mutex;
    std::string Path;
    VorbisStream Stream;
    Bytes File;
    std::shared_ptr<const Waveform> Result;
    // What is wrong with the sound, once that is known.
    std::string Fault;
    bool Reported = false;

    std::shared_ptr<const Waveform> Get()
    {
        const std::lock_guard lock(Mutex);
        // An emptied File marks that decoding was tried, so a damaged sound is not decoded again:
        // later calls find neither Result nor File and throw with the same Fault.
        if (!Result && !File.empty()) {
            std::optional<Waveform> waveform = Stream.Decode(File);
            // Swapping with a temporary frees the compressed bytes, whereas clear could keep their
            // memory.
            Bytes().swap(File);
            if (waveform)
                Result = std::make_shared<const Waveform>(std::move(*waveform));
            else
                Fault = "the sound is damaged";
        }
        if (!Result)
            throw ContentError(Path + ": " + Fault);
        return Result;
    }

    // On the main thread, once Fault is known.
    void Report()
    {
        if (!std::exchange(Reported, true))
            Log::Warning("{}: {}, it stays silent", Path, Fault);
    }
};

namespace {

struct LoadedClips {
    // A map does not move its entries, so clips handed out earlier stay in place as others are
    // added.
    std::map<std::string, AudioClip> ByName;
};

} // namespace

Ref<AudioClip> AudioClip::Load(const std::string& name)
{
    auto& clips = Static<LoadedClips>().ByName;
    if (const auto loaded = clips.find(name); loaded != clips.end())
        return loaded->second;

    // The clip enters the table before its file is read, so a missing sound is also remembered,
    // and the next Load neither reads nor warns again.
    AudioClip& clip = clips[name];
    clip._name = name;
    clip._decoding = std::make_shared<Decoding>();
    Decoding& decoding = *clip._decoding;
    decoding.Path = "Sounds/" + name + ".ogg";
    std::optional<Bytes> file = Resources::Read(decoding.Path);
    const std::optional<VorbisStream> stream = file ? VorbisStream::Inspect(*file) : std::nullopt;
    if (!stream) {
        decoding.Fault = file ? "the sound is not whole pages of one mono Ogg Vorbis stream" : "the sound is missing";
        decoding.Report();
        return clip;
    }

    // The cast keeps the fraction: 66150 samples at 44100 a second last 1.5 seconds.
    clip._seconds = static_cast<float>(stream->SampleCount) / stream->SampleRate;
    decoding.Stream = *stream;
    decoding.File = std::move(*file);
    // The job shares the decoding rather than pointing at the clip, so it can finish even if
    // Define gives the clip another one. Without a worker thread, the first Get decodes.
    if (WorkerTask::HasThread())
        WorkerTask::Run([decoding = clip._decoding] { decoding->Get(); });
    return clip;
}

AudioClip& AudioClip::Define(const std::string& name, Waveform waveform)
{
    AudioClip& clip = Static<LoadedClips>().ByName[name];
    clip._name = name;
    clip._seconds = waveform.Seconds();
    // A fresh decoding with its Result already set makes Get return at once, and replaces whatever
    // the name held before.
    clip._decoding = std::make_shared<Decoding>();
    clip._decoding->Result = std::make_shared<const Waveform>(std::move(waveform));
    return clip;
}

std::shared_ptr<const Waveform> AudioClip::GetWaveform() const
{
    return _decoding->Get();
}

std::shared_ptr<const Waveform> AudioClip::PlayableWaveform() const
{
    try {
        return _decoding->Get();
    } catch (const ContentError&) {
        // A sound that breaks in the middle of play must not end what the child was doing.
        _decoding->Report();
        return nullptr;
    }
}
