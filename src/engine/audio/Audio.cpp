/*
 * Passes the volume calls on to one shared mixer, which is created with the static state and lives
 * while anyone still holds it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Static.h"

namespace {

struct AudioState {
    std::shared_ptr<Mixer> Output = std::make_shared<Mixer>();
};

} // namespace

const std::shared_ptr<Mixer>& Audio::Output()
{
    return Static<AudioState>().Output;
}

float Audio::MasterVolume()
{
    return Output()->MasterVolume();
}

void Audio::SetMasterVolume(float volume)
{
    Output()->SetMasterVolume(volume);
}
