#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class ParticleSystem;

// The root of a particle effect that returns itself to its pool once it has stopped.
class PooledParticleEffect final : public Component {
public:
    // Effects are drawn for a thing of this size, and scaled to the real one.
    static constexpr float DesignSize = 260;

    void Play();
    // Colours the systems whose names begin with "Tint".
    void Tint(Color color);
    // Where the systems that leave their particles behind leave them.
    void SetSpace(Node& space);
    // Ends the emission and lets what is out die away.
    void Stop();

private:
    void Awake() override;
    Routine StopRoutine();
    void ReturnToPool();

    Ref<ParticleSystem> _root;
    std::vector<Ref<ParticleSystem>> _systems;
};
