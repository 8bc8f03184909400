#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Sprite.h"

#include <vector>

// Emits small pictures and moves them on scaled time. It is drawn in sibling order like any other graphic.
// An effect is a tree of these. A pair of numbers among the fields is a range from which each particle draws.
class ParticleSystem final : public Graphic {
public:
    enum class Reach { Alone, WithChildren };
    // Local particles move with their system. In a custom space they stay behind where they were emitted.
    enum class Space { Local, Custom };

    ParticleSystem();
    void ListFields(FieldList& fields) override;

    // Starts emitting from the beginning, here and in every system below.
    void Play();
    // Lets the particles that are out live on.
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool IsAlive(Reach reach) const;

    void SetStartColor(Color color) { _startColor = color; }
    bool UsesCustomSpace() const { return _space == Space::Custom; }
    void SetCustomSpace(Ref<Node> space) { _customSpace = space; }

    Ref<Texture> MainTexture() const override;
    void FillMesh(Mesh& mesh) override;

    // Raised once after Play, when neither this system nor any below it is alive any more.
    Event<> Stopped;

private:
    struct Particle {
        Affine Birthplace; // the system's place in the simulation space at the time
        Vec2 Position;
        Vec2 Velocity;
        Color Tint;
        float Size;
        float Angle;
        float Spin;
        float SwayPhase;
        float Life;
        float Age;
    };

    void Awake() override;
    void OnDisable() override;
    void Simulate() override;

    void Restart();
    void EmitDue(float dt);
    void Emit(int count);
    void MoveParticles(float dt);
    Affine SpaceToSystem() const;

    Ref<Sprite> _sprite;
    Space _space = Space::Local;
    float _delay = 0;
    int _burst = 0;  // particles at the start
    float _rate = 0; // and a second, for as long as the duration or, when looping, until stopped
    float _duration = 0;
    bool _loop = false;
    Vec2 _spread{0};         // the radii of the ellipse in which particles appear
    Vec2 _direction{0, 360}; // degrees; a burst fans out evenly over it
    Vec2 _speed{0};
    Vec2 _life{1};
    Vec2 _size{40};
    Vec2 _angle{0};
    Vec2 _spin{0};
    bool _pointAlongMotion = false; // the picture's top leads
    float _gravity = 0;
    float _drag = 0;
    float _sway = 0;
    Color _startColor;
    std::vector<Color> _palette; // multiplies the start colour
    // Keys spread evenly over a particle's life.
    std::vector<Color> _colorOverLife;
    std::vector<float> _sizeOverLife;
    std::vector<float> _alphaOverLife{1, 1, 0};

    std::vector<Ref<ParticleSystem>> _family; // this system and those below it
    std::vector<Particle> _particles;
    Ref<Node> _customSpace;
    float _time = 0;
    float _owed = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _burstDone = false;
};

class FieldValue;
void ReadField(const FieldValue& value, ParticleSystem::Space& space);
