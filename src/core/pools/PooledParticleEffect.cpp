/*
 * Plays a pooled particle effect made of a root system and the systems found with it, and hands it
 * back to PoolService when the root reports Stopped. Awake collects the systems and makes that
 * link, so it has to run before the other methods.
 */
#include "core/pools/PooledParticleEffect.h"

#include "core/pools/PoolService.h"
#include "engine/base/Lists.h"
#include "engine/particles/ParticleSystem.h"

void PooledParticleEffect::Awake()
{
    _root = GetNode().Get<ParticleSystem>();
    for (ParticleSystem* system : GetNode().FindAllBelow<ParticleSystem>())
        _systems.emplace_back(system);
    _root->Stopped.Subscribe(*this, &PooledParticleEffect::ReturnToPool);
}

void PooledParticleEffect::Play()
{
    for (const auto& system : _systems)
        system->Clear();
    _root->Play();
}

void PooledParticleEffect::Tint(Color color)
{
    for (const auto& system : _systems)
        if (system->GetNode().Name().starts_with("Tint"))
            system->SetStartColor(color);
}

void PooledParticleEffect::SetSpace(Node& space)
{
    for (const auto& system : _systems)
        if (system->UsesCustomSpace())
            system->SetCustomSpace(space);
}

void PooledParticleEffect::Stop()
{
    // A routine is started only while the component is active; otherwise the effect is emptied and
    // returned at once.
    if (IsActiveAndEnabled()) {
        StartRoutine(StopRoutine());
        return;
    }
    for (const auto& system : _systems) {
        system->StopEmitting();
        system->Clear();
    }
    ReturnToPool();
}

Routine PooledParticleEffect::StopRoutine()
{
    // The root is kept for last, because its Stopped event returns the whole effect, even with
    // particles of the other systems still in the air.
    for (const auto& system : _systems)
        if (system != _root)
            system->StopEmitting();
    const auto lingers = [this](const auto& system) {
        return system != _root && system->IsAlive(ParticleSystem::Reach::Alone);
    };
    while (AnyOf(_systems, lingers))
        co_await NextFrame();
    _root->StopEmitting();
    _root->Clear();
}

void PooledParticleEffect::ReturnToPool()
{
    PoolService::Release(this);
}
