#pragma once

#include "engine/audio/Waveform.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>

// A named sound. The mixer shares its samples, so a clip may go while it still sounds.
// A loaded clip knows its length at once and is decoded on a worker thread, or where there is none, when it first
// plays.
class AudioClip final : public Object {
public:
    // Sounds/NAME.ogg. When there is no such file, or it is not whole pages of one mono Ogg Vorbis stream, the clip
    // stays silent and says so once: no sound is worth stopping the game for.
    static Ref<AudioClip> Load(const std::string& name);
    // A clip that is not a file. Like a loaded one it is kept, and Load finds it, for the rest of the run.
    static AudioClip& Define(const std::string& name, Waveform waveform);

    const std::string& Name() const { return _name; }
    float Length() const { return _seconds; }
    // A ContentError when the clip stays silent.
    std::shared_ptr<const Waveform> GetWaveform() const;
    // Null when the clip stays silent, which it says once, whether that was found at loading or at decoding.
    std::shared_ptr<const Waveform> PlayableWaveform() const;

    struct Decoding;

private:
    std::string _name;
    float _seconds = 0;
    std::shared_ptr<Decoding> _decoding;
};
