#pragma once

// The sound volume, which is the one setting kept outside the progress records.
class SettingsService {
public:
    static constexpr const char* KeySoundVolume = "settings_sound_volume";

    // Once, after the first screen has loaded.
    static void Init() { Apply(); }

    static float SoundVolume();
    // Kept within 0..1. It is heard at once, and reaches the disk with the next Save.
    static void SetSoundVolume(float volume);
    static void Apply();
    static void Save();
};
