#include "engine/audio/AudioClip.h"

#include "engine/base/Static.h"
#include "engine/scene/FieldValue.h"
#include "engine/storage/Resources.h"

#include <map>

namespace {

struct LoadedClips {
    std::map<std::string, AudioClip> ByName;
};

} // namespace

Ref<AudioClip> AudioClip::Load(const std::string& name)
{
    auto& clips = Static<LoadedClips>().ByName;
    if (const auto loaded = clips.find(name); loaded != clips.end())
        return loaded->second;

    const std::string path = "Sounds/" + name + ".wav";
    const auto file = Resources::Read(path);
    if (!file)
        return nullptr;
    auto waveform = Waveform::FromWave(*file);
    if (!waveform)
        throw ContentError(path + ": expected a whole WAVE file of 16-bit mono PCM");
    return Define(name, std::move(*waveform));
}

AudioClip& AudioClip::Define(const std::string& name, Waveform waveform)
{
    AudioClip& clip = Static<LoadedClips>().ByName[name];
    clip._name = name;
    clip._waveform = std::make_shared<const Waveform>(std::move(waveform));
    return clip;
}
