#pragma once

#include "core/content/SceneType.h"
#include "engine/scene/Singleton.h"

class AudioLowPassFilter;
class AudioSource;

// While a scene is open, plays the sounds of its kind of place now and then, muffled and each a little different.
class AmbienceService final : public Component, public Singleton<AmbienceService> {
public:
    void ListFields(FieldList& fields) override;

    // Null is silence. What is already sounding plays out.
    void Play(Ref<SceneType> ambience);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnSceneStarted();
    void PlayClip(Ref<AudioClip> clip);

    int _voices = 3;
    float _pitchJitter = 0.05f;
    float _panSpread = 0.7f;

    std::vector<Ref<AudioSource>> _sources;
    Ref<AudioLowPassFilter> _lowPass;
    int _next = 0;
    Ref<SceneType> _current;
    double _nextEventAt = 0;
    int _lastClip = -1;
};
