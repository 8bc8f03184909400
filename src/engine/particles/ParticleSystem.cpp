/*
 * Play restarts a whole family of systems, and each then simulates itself: it moves its particles,
 * emits those that are due, and reports once when its family has died out. Particles are kept
 * relative to the system's place at their birth, and FillMesh brings them into the system's
 * present space as one quad each. Moving comes before emitting, so a new particle is first drawn
 * at age 0.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Mesh.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr int MaxParticles = 500;
constexpr float SwaySpeed = 5;

// Blends between the two keys around t. Keys of 1, 1 and 0 at t = 0.75 give place 1.5, halfway
// from the second to the third, so 0.5.
template <class T>
T SampleKeys(const std::vector<T>& keys, float t, T withoutKeys)
{
    if (keys.empty())
        return withoutKeys;
    const int last = CountOf(keys) - 1;
    const float place = Clamp01(t) * last;
    const int index = static_cast<int>(place);
    // At t = 1 the index is already the last, and the min keeps the second key inside the list.
    return Lerp(keys[index], keys[std::min(index + 1, last)], place - index);
}

} // namespace

void ReadField(const FieldValue& value, ParticleSystem::Space& space)
{
    // The names must stand in the order of the enum, because the choice's index is cast to it.
    space = static_cast<ParticleSystem::Space>(ReadChoice(value, {"Local", "Custom"}));
}

ParticleSystem::ParticleSystem()
{
    SetHitTarget(false);
}

void ParticleSystem::ListFields(FieldList& fields)
{
    Graphic::ListFields(fields);
    fields.Add("_sprite", _sprite);
    fields.Add("_space", _space);
    fields.Add("_delay", _delay);
    fields.Add("_burst", _burst);
    fields.Add("_rate", _rate);
    fields.Add("_duration", _duration);
    fields.Add("_loop", _loop);
    fields.Add("_spread", _spread);
    fields.Add("_direction", _direction);
    fields.Add("_speed", _speed);
    fields.Add("_life", _life);
    fields.Add("_size", _size);
    fields.Add("_angle", _angle);
    fields.Add("_spin", _spin);
    fields.Add("_pointAlongMotion", _pointAlongMotion);
    fields.Add("_gravity", _gravity);
    fields.Add("_drag", _drag);
    fields.Add("_sway", _sway);
    fields.Add("_startColor", _startColor);
    fields.Add("_palette", _palette);
    fields.Add("_colorOverLife", _colorOverLife);
    fields.Add("_sizeOverLife", _sizeOverLife);
    fields.Add("_alphaOverLife", _alphaOverLife);
}

void ParticleSystem::Awake()
{
    // Gathered once, so a system that is added below later takes no part in Play or IsAlive.
    for (ParticleSystem* system : GetNode().FindAllBelow<ParticleSystem>())
        _family.emplace_back(system);
    // About as many as can be out together: a burst of 20 and a rate of 10 with lives of up to 2
    // seconds make 41.
    const float atOnce = _burst + _rate * std::max(_life.x, _life.y) + 1;
    _particles.reserve(static_cast<std::size_t>(Clamp<float>(atOnce, 0, MaxParticles)));
}

void ParticleSystem::OnDisable()
{
    // Without this flag Simulate returns early, so disabling does not raise Stopped.
    _playing = false;
    StopEmitting();
    Clear();
}

void ParticleSystem::Play()
{
    // Particles that are still out from an earlier Play are kept.
    for (const Ref<ParticleSystem>& system : _family)
        if (system && system->IsActiveAndEnabled())
            system->Restart();
}

void ParticleSystem::Restart()
{
    // The delay is a start below zero; nothing is emitted until the time reaches 0.
    _time = -_delay;
    _owed = 0;
    _playing = true;
    _emitting = true;
    _burstDone = false;
}

bool ParticleSystem::IsAlive(Reach reach) const
{
    // A system that waits out its delay is emitting too, and so counts as alive.
    if (reach == Reach::Alone)
        return _emitting || !_particles.empty();
    return AnyOf(_family, [](const Ref<ParticleSystem>& system) { return system && system->IsAlive(Reach::Alone); });
}

void ParticleSystem::Simulate()
{
    if (!_playing)
        return;
    MoveParticles(Time::Delta());
    if (_emitting)
        EmitDue(Time::Delta());
    if (!IsAlive(Reach::WithChildren)) {
        // Cleared before the event, so that a handler may call Play again.
        _playing = false;
        Stopped.Raise();
    }
}

void ParticleSystem::EmitDue(float dt)
{
    _time += dt;
    if (_time < 0)
        return;
    if (!std::exchange(_burstDone, true))
        Emit(_burst);
    // Fractions carry over between frames. At a rate of 30 and a dt of 0.02, 0.6 is owed, then
    // 1.2, which emits one and leaves 0.2. The upper limit bounds the loop after a long frame.
    _owed = Clamp<float>(_owed + _rate * dt, 0, MaxParticles);
    for (; _owed >= 1; --_owed)
        Emit(1);
    // Checked after emitting, so a system with a duration of 0 still gives its burst.
    _emitting = _loop || _time < _duration;
}

void ParticleSystem::Emit(int count)
{
    // In local space this is the identity. In a custom space it records where the system stood,
    // and FillMesh applies the system's newer place to it, which leaves the particle behind.
    const Affine birthplace = SpaceToSystem().Inverse();
    for (int i = 0; i < count && CountOf(_particles) < MaxParticles; ++i) {
        // Each particle draws from its own slice of the range. In a burst of 4 over 0 to 360
        // degrees, the second gets 90 to 180; a single one gets the whole range.
        const float direction = Lerp(_direction.x, _direction.y, (i + Random::Value()) / count);
        // Life has a lower limit because FillMesh divides by it.
        _particles.push_back({
            .Birthplace = birthplace,
            .Position = Random::InsideUnitCircle() * _spread,
            .Velocity = Direction(Radians(direction)) * Random::Range(_speed),
            .Tint = _palette.empty() ? _startColor : _startColor * Random::Pick(_palette),
            .Size = Random::Range(_size),
            .Angle = Random::Range(_angle),
            .Spin = Random::Range(_spin),
            .SwayPhase = Random::Range(0, Tau),
            .Life = std::max(Random::Range(_life), 0.01f),
            .Age = 0,
        });
    }
}

void ParticleSystem::MoveParticles(float dt)
{
    // Exponential, so that drag takes the same share of speed in a second at any frame rate.
    const float keptSpeed = std::exp(-_drag * dt);
    for (Particle& particle : _particles) {
        particle.Age += dt;
        particle.Velocity = (particle.Velocity - Vec2(0, _gravity * dt)) * keptSpeed;
        // The rate of change of a sine wave as wide as _sway. It is added to the position alone,
        // so neither drag nor _pointAlongMotion sees it.
        const float sway = _sway * SwaySpeed * std::cos(SwaySpeed * particle.Age + particle.SwayPhase);
        particle.Position += (particle.Velocity + Vec2(sway, 0)) * dt;
        particle.Angle += particle.Spin * dt;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

Affine ParticleSystem::SpaceToSystem() const
{
    // Until a custom node is set, a system with a custom space behaves like a local one.
    return UsesCustomSpace() && _customSpace ? GetNode().ToWorld().Inverse() * _customSpace->ToWorld() : Affine();
}

Ref<Texture> ParticleSystem::MainTexture() const
{
    return _sprite ? _sprite->GetTexture() : nullptr;
}

void ParticleSystem::FillMesh(Mesh& mesh)
{
    // MainTexture is null without a sprite, so this check also covers the uses of _sprite below.
    if (_particles.empty() || !MainTexture())
        return;
    const Vec2 uvMin = _sprite->Rect().Min() / MainTexture()->Size();
    const Vec2 uvMax = _sprite->Rect().Max() / MainTexture()->Size();
    const Vec2 shape = _sprite->SizeInSquare(1);
    const Affine spaceToSystem = SpaceToSystem();

    for (const Particle& particle : _particles) {
        const float t = particle.Age / particle.Life;
        const Color tint = GetColor() * particle.Tint * SampleKeys(_colorOverLife, t, Color::White);
        const Color color = tint.Faded(SampleKeys(_alphaOverLife, t, 1.f));
        const Vec2 half = shape * (0.5f * particle.Size * SampleKeys(_sizeOverLife, t, 1.f));
        // The picture's top points up when unturned, hence the quarter turn: motion straight up
        // has an angle of Pi / 2 and needs no turning.
        const float turn = Radians(particle.Angle) + (_pointAlongMotion ? AngleOf(particle.Velocity) - Pi / 2 : 0);
        const Vec2 right = Direction(turn);
        // Maps corners at -1 and 1 to the particle's quad, which is why half sizes are used. The
        // second axis is the first turned by a quarter.
        const Affine quad = spaceToSystem * particle.Birthplace *
                            Affine{right * half.x, Vec2(-right.y, right.x) * half.y, particle.Position};
        mesh.AddQuad({quad.Point({-1, -1}), color, uvMin}, {quad.Point({-1, 1}), color, {uvMin.x, uvMax.y}},
                     {quad.Point({1, 1}), color, uvMax}, {quad.Point({1, -1}), color, {uvMax.x, uvMin.y}});
    }
}
