/*
 * Runs a saucer through arriving, working and leaving, once for each round, while pets wait on the
 * ground for a lift. Touches choose _target; Work steers towards it, charges the beam and raises
 * the pet, and Take brings it aboard. Tick advances the state first and poses the saucer, pets and
 * beam afterwards, so that they share one frame's positions. _target points into _pets, so the
 * vector keeps its size until LineUpPets starts the next round.
 */
#include "celebrations/games/UIUfoBeamCelebration.h"

#include "celebrations/Driving.h"
#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

// Only Work changes _power, so this pause also gives the beam time to fade: from full it needs
// 0.33 s, well under 0.8 s.
constexpr float LeavePause = 0.8f;
constexpr float BeamSparkInterval = 0.07f;
constexpr float LockOnDistance = 30;

} // namespace

void UIUfoBeamCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_groundY", _groundY);
    fields.Add("_ufoSprite", _ufoSprite);
    fields.Add("_ufoSize", _ufoSize);
    fields.Add("_flyY", _flyY);
    fields.Add("_flySpeed", _flySpeed);
    fields.Add("_ufoCount", _ufoCount);
    fields.Add("_hatchOffset", _hatchOffset);
    fields.Add("_glowSprite", _glowSprite);
    fields.Add("_glowColor", _glowColor);
    fields.Add("_beamSprite", _beamSprite);
    fields.Add("_beamColor", _beamColor);
    fields.Add("_beamWidth", _beamWidth);
    fields.Add("_liftTime", _liftTime);
    fields.Add("_captureLift", _captureLift);
    fields.Add("_petSprites", _petSprites);
    fields.Add("_petSize", _petSize);
    fields.Add("_petCount", _petCount);
    fields.Add("_petsRange", _petsRange);
    fields.Add("_takeEffectTemplate", _takeEffectTemplate);
    fields.Add("_landEffectTemplate", _landEffectTemplate);
}

int UIUfoBeamCelebration::SecretSlotsNeeded(std::string_view field) const
{
    return field == "_petSprites" ? 2 * _petCount : MagicCelebration::SecretSlotsNeeded(field);
}

void UIUfoBeamCelebration::OnStart()
{
    Require(_petSprites, "_petSprites");
    RequireEffect(_takeEffectTemplate, "_takeEffectTemplate");
    RequireEffect(_landEffectTemplate, "_landEffectTemplate");

    MakeBackdrop("Planet");
    _beamSparkles = &MakeSparkles(_glowColor);
    _beam = Place(_beamSprite, Color::Clear, {_beamWidth, 10}, {}, true);
    // The pivot at the top edge makes the beam hang from the hatch, so that scaling its height
    // extends it downwards.
    _beam->Rect().SetPivot({0.5f, 1});
    _beam->Image().SetPreserveAspect(false);
    _glow = Place(_glowSprite, Color::Clear, Vec2(0.9f * _ufoSize), {}, true);
    _hintAnchor = MakeAnchor({});
    // The beam and glow serve each saucer in turn and must exist before this call, which brings
    // them to the front.
    BringUfo();
}

void UIUfoBeamCelebration::BringUfo()
{
    _ufoAt = {-_ufoSize, Size().y * _flyY};
    _ufoX = Size().x / 2;
    _ufo = Place(_ufoSprite, Color::White, Vec2(_ufoSize), _ufoAt);
    _state = UfoState::Arriving;
    _leaveTimer = _spin = 0;
    LineUpPets();
    // The new pets were placed a moment ago, so these go above them again, the saucer last and
    // therefore over its glow and beam.
    for (const auto& part : {_beam, _glow, _ufo})
        BringToFront(part->Rect());
}

void UIUfoBeamCelebration::LineUpPets()
{
    // Cleared first, because it would otherwise point at a pet that the next line destroys.
    _target = nullptr;
    _pets.clear();
    const int count = std::max(1, _petCount);
    for (int i = 0; i < count; ++i) {
        // Each pet strays at most 0.2 of its share from the middle of it. With four pets the first
        // lies at 0.075 to 0.175 of the range, which is 0.177 to 0.253 of the stage's width.
        const float along = (i + 0.5f + Random::Range(-0.2f, 0.2f)) / count;
        const Vec2 at{Size().x * Lerp(_petsRange.x, _petsRange.y, along), Ground() + 0.45f * _petSize};
        UIPooledImage& image = Place(_spritePick.From(_petSprites), Color::White, Vec2(_petSize), at);
        image.Rect().SetScale(0);
        _pets.push_back({image, at, -0.25f * i, Random::Range(0, 6)});
    }
}

UIUfoBeamCelebration::Pet* UIUfoBeamCelebration::PetAt(Vec2 at)
{
    // Raise marks a pet captured before Take can free its image, so this also leaves out pets
    // aboard, whose Position has no image to read.
    const auto isWaiting = [](const Pet& pet) { return !pet.Captured && pet.Age >= 0; };
    return NearestThatIs(_pets, isWaiting, std::mem_fn(&Pet::Position), at, 0.55f * _petSize);
}

bool UIUfoBeamCelebration::AllAboard() const
{
    return AllOf(_pets, std::mem_fn(&Pet::IsAboard));
}

void UIUfoBeamCelebration::OnPress(Vec2 at)
{
    _finger = at;
    _target = PetAt(at);
}

void UIUfoBeamCelebration::OnMove(Vec2 at)
{
    _finger = at;
    // Sliding off a chosen pet does not drop it; the finger may stray while the saucer is on its
    // way.
    if (_target)
        return;
    _target = PetAt(at);
    if (_target)
        MarkHit();
}

void UIUfoBeamCelebration::Tick(float dt)
{
    switch (_state) {
    case UfoState::Arriving:
        Arrive(dt);
        break;
    case UfoState::Working:
        Work(dt);
        break;
    case UfoState::Leaving:
        Leave(dt);
        break;
    case UfoState::Gone:
        break;
    }
    if (_ufo)
        TickUfo(dt);
    for (Pet& pet : _pets)
        if (!pet.IsAboard())
            TickPet(pet, dt);
    TickBeam(dt);
}

void UIUfoBeamCelebration::Arrive(float dt)
{
    const float distance = _ufoX - _ufoAt.x;
    _ufoAt.x = MoveTowards(_ufoAt.x, _ufoX, _flySpeed * BrakingShare(distance, 400) * dt);
    if (distance <= 0.5f)
        _state = UfoState::Working;
}

void UIUfoBeamCelebration::Work(float dt)
{
    if (_target)
        _ufoX = MoveTowards(_ufoX, _target->Base.x, _flySpeed * dt);
    // The test uses the heading _ufoX, which _ufoAt trails, so the beam may start while the saucer
    // is still gliding in. The pointer is fixed here, so a _target that Raise changes counts from
    // the next frame.
    const Pet* lockedOn = _target && std::abs(_ufoX - _target->Base.x) < LockOnDistance ? _target : nullptr;
    const auto isRising = [&](const Pet& pet) { return !pet.IsAboard() && (pet.Captured || &pet == lockedOn); };
    // Charges in 0.25 s and drains in 0.33 s.
    _power = Clamp01(_power + (AnyOf(_pets, isRising) ? 4 : -3) * dt);
    _ufoAt = Chase(_ufoAt, {_ufoX, Size().y * _flyY}, 8, dt);

    for (Pet& pet : _pets) {
        // A pet let go too early sinks back, in 0.7 * 1.6 = 1.12 s from the top. Pets aboard take
        // the second branch too, but their Lift no longer matters.
        if (isRising(pet))
            Raise(pet, dt);
        else
            pet.Lift = Clamp01(pet.Lift - dt / std::max(0.7f * _liftTime, 0.1f));
    }
    PointAtNearestPet();
    if (AllAboard())
        PrepareToLeave(dt);
}

void UIUfoBeamCelebration::Raise(Pet& pet, float dt)
{
    pet.Lift += dt / std::max(_liftTime, 0.1f);
    // With the defaults the capture comes after 0.6 * 1.6 = 0.96 s of lifting, and the saucer may
    // then head for another pet under the finger. The cap at 1 ensures that a pet is captured by
    // the time it boards.
    if (!pet.Captured && pet.Lift >= std::min(_captureLift, 1.f)) {
        pet.Captured = true;
        _target = PetUnderFinger();
    }
    if (pet.Lift >= 1)
        Take(pet);
}

void UIUfoBeamCelebration::Take(Pet& pet)
{
    PlayEffect(_takeEffectTemplate, Hatch(), _petSize);
    Sparkles().Spawn(Hatch(), 10, 0.3f * _petSize, 120, 260, -80);
    SoundService::Play(SoundService::Sound::Pop);
    // AllAboard looks for missing images, so this has to come before the check below.
    Free(pet.Image);
    _gulp = 0;
    if (!_target)
        _target = PetUnderFinger();
    if (AllAboard() && IsLastUfo())
        LaunchSpecial(Hatch());
}

void UIUfoBeamCelebration::PointAtNearestPet()
{
    // Both points share a height, so that only the distance across decides.
    const auto atFlyingHeight = [this](const Pet& pet) { return Vec2(pet.Base.x, _ufoAt.y); };
    const Pet* next = NearestThatIs(_pets, std::not_fn(&Pet::Captured), atFlyingHeight, _ufoAt);
    if (next)
        _hintAnchor->SetPosition(next->Base);
    SetHint(next ? _hintAnchor : nullptr, true);
}

void UIUfoBeamCelebration::PrepareToLeave(float dt)
{
    _leaveTimer += dt;
    if (_leaveTimer < LeavePause)
        return;
    _state = UfoState::Leaving;
    SoundService::Play(SoundService::Sound::Place);
}

void UIUfoBeamCelebration::Leave(float dt)
{
    _spin += dt;
    _ufoAt += Vec2(0.6f, 1) * (EaseIn(_spin / 0.8f) * 2.2f * _flySpeed * dt);
    if (_ufoAt.y - _ufoSize / 2 <= ScreenTop() + 10)
        return;
    Free(_ufo);
    // TickUfo does not run without a saucer, so the glow has to be hidden here.
    _glow->Image().SetColor(Color::Clear);
    if (IsLastUfo()) {
        _state = UfoState::Gone;
        StartRoutine(FinishRoutine(0.6f, 1.2f));
    } else {
        ++_round;
        BringUfo();
    }
}

void UIUfoBeamCelebration::TickUfo(float dt)
{
    const float t = Time::Now();
    const bool leaving = _state == UfoState::Leaving;
    _gulp = Clamp01(_gulp + dt / 0.4f);
    const float squash = 0.12f * Arch(_gulp);
    const Vec2 bob{0, 10 * std::sin(1.7f * t)};
    const float wobble = 14 * std::sin(25 * _spin) * Clamp01(_spin / 0.4f);
    const float lean = _state == UfoState::Working ? -Clamp(0.04f * (_ufoX - _ufoAt.x), -8.f, 8.f) : 0;
    _ufo->Rect().SetScale({1 + squash, 1 - squash});
    _ufo->Rect().SetPosition(_ufoAt + bob);
    _ufo->Rect().SetRotation(leaving ? wobble : lean);

    const float strength = leaving ? 0.5f + 0.5f * std::sin(30 * _spin) : _power;
    _glow->Image().SetColor(_glowColor.WithAlpha(strength * 0.75f * (0.85f + 0.15f * std::sin(11 * t))));
    _glow->Rect().SetPosition(Hatch() + bob - Vec2(0, 0.05f * _ufoSize));
}

void UIUfoBeamCelebration::TickPet(Pet& pet, float dt)
{
    const bool wasHidden = pet.Age < 0;
    pet.Age += dt;
    if (wasHidden && pet.Age >= 0)
        PlayEffect(_landEffectTemplate, pet.Base - Vec2(0, 0.4f * _petSize), 1.2f * _petSize);

    const float t = Time::Now();
    const float risen = SmoothStep(pet.Lift);
    const float grounded = 1 - risen;
    const float hop = 6 * std::abs(std::sin(4 * t + pet.Phase)) * grounded;
    const float breath = 1 + 0.04f * grounded * std::sin(3 * t + pet.Phase);
    Node& rect = pet.Image->Rect();
    rect.SetPosition(Lerp(pet.Base, Hatch(), risen) + Vec2(0, hop));
    rect.SetRotation(540 * pet.Lift + 3 * grounded * std::sin(2.3f * t + pet.Phase));
    // At the hatch 0.15 of the size is left. The floor at 0 keeps the scale from turning negative
    // while the age is below 0.
    rect.SetScale(std::max(0.f, BackOut(pet.Age / 0.4f) * (1 - 0.85f * EaseIn(risen)) * breath));
}

void UIUfoBeamCelebration::TickBeam(float dt)
{
    _beam->Image().SetRenderAlpha(_ufo ? _power : 0);
    if (!_ufo)
        return;
    Node& beam = _beam->Rect();
    beam.SetPosition(Hatch());
    beam.SetSize({_beamWidth, std::max(10.f, Hatch().y - Ground() + 0.15f * _petSize)});
    beam.SetScale({(1 + 0.05f * std::sin(7 * Time::Now())) * Lerp(0.2f, 1, _power), _power});
    _beam->Image().SetColor(_beamColor);

    // The timer is reached only at half power or more, so it stands still while the beam is weak.
    if (_power >= 0.5f && Every(BeamSparkInterval, _sparkTimer, dt)) {
        const Vec2 at{Hatch().x + Random::Range(-0.4f, 0.4f) * _beamWidth * _power, Ground() + Random::Range(0, 60)};
        _beamSparkles->Spawn(at, 1, 10, 30, 80, 340);
    }
}
