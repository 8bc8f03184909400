#pragma once

#include <memory>

class Mixer;

// The game's sound output.
class Audio {
public:
    // The audio device pulls from this mixer, and shares it so that either may go first.
    static const std::shared_ptr<Mixer>& Output();

    static float MasterVolume();
    // Kept within 0..1.
    static void SetMasterVolume(float volume);
};
