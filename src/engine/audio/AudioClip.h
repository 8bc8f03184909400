#pragma once

#include "engine/audio/Waveform.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>

// A named sound. The mixer shares its samples, so a clip may go while it still sounds.
class AudioClip final : public Object {
public:
    // Sounds/NAME.wav. Null when there is none; a ContentError when it is not 16-bit mono PCM.
    static Ref<AudioClip> Load(const std::string& name);
    // A clip that is not a file. Like a loaded one it is kept, and Load finds it, for the rest of the run.
    static AudioClip& Define(const std::string& name, Waveform waveform);

    const std::string& Name() const { return _name; }
    float Length() const { return _waveform->Seconds(); }
    const std::shared_ptr<const Waveform>& GetWaveform() const { return _waveform; }

private:
    std::string _name;
    std::shared_ptr<const Waveform> _waveform;
};
