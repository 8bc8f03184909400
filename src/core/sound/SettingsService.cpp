/*
 * Reads the volume back from the preferences whenever it is applied, with full volume standing in
 * until one has been stored.
 */
#include "core/sound/SettingsService.h"

#include "engine/audio/Audio.h"
#include "engine/base/Math.h"
#include "engine/storage/Preferences.h"

float SettingsService::SoundVolume()
{
    return Preferences::GetFloat(KeySoundVolume, 1);
}

void SettingsService::SetSoundVolume(float volume)
{
    Preferences::SetFloat(KeySoundVolume, Clamp01(volume));
    Apply();
}

void SettingsService::Apply()
{
    Audio::SetMasterVolume(SoundVolume());
}

void SettingsService::Save()
{
    Preferences::Save();
}
