/*
 * Runs a watering game in which touches only set a target for the can, and Update does the rest
 * each frame. It moves the can, wets the beds under the stream, grows those that had enough, and
 * ends the game when the count of grown beds equals the number of beds. Each bed goes one way,
 * from dry through sprout to flower, with its growth time as the marker. The idle hint steers the
 * can through the same target, so it has to stop as soon as a finger takes over.
 */
#include "celebrations/games/UIGardenCelebration.h"

#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float SproutDuration = 0.35f;
constexpr float BloomDuration = 0.45f;
constexpr float GrowDuration = SproutDuration + BloomDuration;
constexpr float DropInterval = 0.05f;
constexpr float PourLinger = 0.2f;
constexpr float PourAngle = 28;

// The added swell vanishes at t = 1, so whatever is scaled by this ends at exactly full size.
float Bounce(float t)
{
    return EaseOutCubic(t) + 0.25f * (1 - Clamp01(t)) * Arch(t);
}

} // namespace

void UIGardenCelebration::ListFields(FieldList& fields)
{
    CelebrationGame::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_bedSprite", _bedSprite);
    fields.Add("_bedSize", _bedSize);
    fields.Add("_plantBase", _plantBase);
    fields.Add("_bedSpots", _bedSpots);
    fields.Add("_wetColor", _wetColor);
    fields.Add("_sproutSprite", _sproutSprite);
    fields.Add("_sproutSize", _sproutSize);
    fields.Add("_petalsSprite", _petalsSprite);
    fields.Add("_flowerCenterSprite", _flowerCenterSprite);
    fields.Add("_flowerSize", _flowerSize);
    fields.Add("_flowerReplacesSprout", _flowerReplacesSprout);
    fields.Add("_flowerPalette", _flowerPalette);
    fields.Add("_sparkleSprite", _sparkleSprite);
    fields.Add("_canSprite", _canSprite);
    fields.Add("_canSize", _canSize);
    fields.Add("_spout", _spout);
    fields.Add("_dropSprite", _dropSprite);
    fields.Add("_dropColor", _dropColor);
    fields.Add("_waterRadius", _waterRadius);
    fields.Add("_waterNeed", _waterNeed);
    fields.Add("_popEffectTemplate", _popEffectTemplate);
    fields.Add("_idleToHint", _idleToHint);
}

void UIGardenCelebration::OnInit()
{
    Require(_canSprite, "_canSprite");
    RequireReveal(_popEffectTemplate, "_popEffectTemplate");
    FillParent();
    AddTouchSurface();
    BuildBeds(MakeBackdrop("Farm"));
    _bloomSparkles = &MakeSparkles(_sparkleSprite, Color::White);
    _canTarget = OnStage({0.78f, 0.62f});
    _can = MakeImage("Can", _canSprite, Color::White, Vec2(_canSize), _canTarget).GetNode();
}

void UIGardenCelebration::BuildBeds(const Rectangle& farm)
{
    for (const Vec2& spot : _bedSpots) {
        const Vec2 at = ClearOfHud(farm.PointAt(spot), 0.35f * _bedSize.x);
        // The first bed starts the area as a single point, so that a default rectangle cannot
        // stretch it. The random shift below is left out of the area.
        _bedArea = _beds.empty() ? Rectangle::FromCorners(at, at) : _bedArea.Including(at);
        Bed& bed = _beds.emplace_back();
        bed.Position = at + Vec2{Random::Range(-15, 15), Random::Range(-10, 10)};
        bed.Image = Place(_bedSprite, Color::White, _bedSize, bed.Position, true);
    }
}

// The order matters: the can moves before Pour so that water leaves this frame's spout, and beds
// grow after Pour so that one just watered enough starts at once. _grownCount is compared last,
// when this frame's flowers are in it.
void UIGardenCelebration::Update()
{
    const float dt = Time::Delta();
    _idleTime = IsHolding() ? 0 : _idleTime + dt;
    // Pouring outlasts the touch by 0.2 seconds.
    _pouring = IsHolding() ? PourLinger : std::max(0.f, _pouring - dt);
    MoveCan(dt);
    if (_pouring > 0 && !_isFinishing)
        Pour(dt);
    for (Bed& bed : _beds)
        if (bed.Growth >= 0 && bed.Growth < GrowDuration)
            Grow(bed, dt);
    _drops.Update(dt);
    UpdateSparkles(dt);

    if (_isFinishing)
        return;
    if (_grownCount == _beds.size()) {
        _isFinishing = true;
        StartRoutine(FinishAfterReveal(1.5f));
    } else if (!_hinting && !IsHolding() && (_idleTime >= _idleToHint || NeedsTapHint())) {
        _hinting = StartRoutine(HintRoutine());
    }
}

void UIGardenCelebration::MoveCan(float dt)
{
    // A full tilt takes 0.2 seconds at this rate and ends at 28 degrees.
    _tilt = MoveTowards(_tilt, _pouring > 0 ? 1 : 0, 5 * dt);
    _can->SetPosition(Chase(_can->Position(), _canTarget, 30, dt));
    _can->SetRotation(_tilt * PourAngle);
    // The hand of the hint belongs on top of the can.
    if (!_hinting)
        BringToFront(*_can);
}

Vec2 UIGardenCelebration::SpoutPosition() const
{
    return _can->Position() + Rotated(_spout * _canSize, _can->Rotation());
}

// Water counts by where the stream lands, not by the drops, which are only for show. The reach is
// a box around that point, 150 to either side and 120 up and down with the default radius, so one
// stream can wet several beds at once.
void UIGardenCelebration::Pour(float dt)
{
    if (Every(DropInterval, _dropTimer, dt))
        SpawnDrop();
    const Vec2 waterPoint = SpoutPosition() + Stream();
    for (Bed& bed : _beds) {
        const Vec2 offset = bed.Position - waterPoint;
        if (bed.Growth >= 0 || std::abs(offset.x) > _waterRadius || std::abs(offset.y) > 0.8f * _waterRadius)
            continue;
        // Water is measured in seconds under the stream and is kept when the can moves away. With
        // a need of 0.35, a bed at 0.175 is halfway to the wet colour.
        bed.Water += dt;
        if (bed.Water >= _waterNeed)
            StartGrowth(bed);
        else
            bed.Image->Image().SetColor(Lerp(Color::White, _wetColor, bed.Water / _waterNeed));
    }
}

void UIGardenCelebration::SpawnDrop()
{
    const float side = Random::Range(22, 34);
    const Vec2 at = SpoutPosition() + 10.f * Random::InsideUnitCircle();
    const Vec2 velocity{Random::Range(-60, 60), -Random::Range(200, 320)};
    // Drops end at or up to 40 units below the landing point, so they don't all stop on one line.
    const float floorY = (SpoutPosition() + Stream()).y - Random::Range(0, 40);
    _drops.Spawn(GetNode(), _dropSprite, _dropColor, side, at, velocity, floorY);
}

Vec2 UIGardenCelebration::AboveBed(const Bed& bed, float height) const
{
    return bed.Position + Vec2(0, _bedSize.y * _plantBase + height);
}

// A plant starts at scale 0 and stays unseen until Grow or OpenFlower scales it up.
UIPooledImage& UIGardenCelebration::Plant(Ref<Sprite> sprite, Color color, float size, Vec2 at)
{
    UIPooledImage& image = Place(sprite, color, Vec2(size), at, true);
    image.Rect().SetScale(0);
    return image;
}

void UIGardenCelebration::StartGrowth(Bed& bed)
{
    // Leaving the dry value takes the bed out of Pour and into Update's growth loop.
    bed.Growth = 0;
    bed.Image->Image().SetColor(_wetColor);
    bed.Sprout = Plant(_sproutSprite, Color::White, _sproutSize, AboveBed(bed, 0.45f * _sproutSize));
    SoundService::Play(SoundService::Sound::Place);
}

// The sprout has the first 0.35 seconds and the flower the next 0.45. At 0.575 seconds, for
// example, the flower is at progress 0.5.
void UIGardenCelebration::Grow(Bed& bed, float dt)
{
    bed.Growth += dt;
    if (bed.Growth < SproutDuration) {
        bed.Sprout->Rect().SetScale(Bounce(bed.Growth / SproutDuration));
        return;
    }
    // Missing petals mark the first frame of the flower stage. A long frame may skip the sprout
    // stage altogether, which is why Bloom sets the sprout's final scale itself.
    if (!bed.Petals)
        Bloom(bed);
    OpenFlower(bed, Clamp01((bed.Growth - SproutDuration) / BloomDuration));
    // The count goes up only on the frame in which this bed finishes, and the bed that completes
    // it gives out the reward.
    if (bed.Growth >= GrowDuration && ++_grownCount == _beds.size())
        RevealAndClaim(_popEffectTemplate, FlowerPoint(bed));
}

void UIGardenCelebration::Bloom(Bed& bed)
{
    _bloomSparkles->Spawn(FlowerPoint(bed), 6, 40, 120, 260, 60);
    bed.Sprout->Rect().SetScale(_flowerReplacesSprout ? 0 : 1);
    BringToFront(bed.Sprout->Rect());
    // A picture that holds the whole flower keeps its own colours; white also stands in when the
    // palette is empty, as there is nothing to pick from.
    const Color tint = _flowerReplacesSprout || _flowerPalette.empty() ? Color::White : Random::Pick(_flowerPalette);
    bed.Petals = Plant(_petalsSprite, tint, _flowerSize, FlowerPoint(bed));
    if (!_flowerReplacesSprout)
        bed.Center = Plant(_flowerCenterSprite, Color::White, _flowerSize, FlowerPoint(bed));
}

void UIGardenCelebration::OpenFlower(Bed& bed, float progress)
{
    const float scale = Bounce(progress);
    Node& petals = bed.Petals->Rect();
    petals.SetScale(scale);
    if (_flowerReplacesSprout) {
        // The flower is raised by half its current size, so it seems to grow up from the plant's
        // base: at scale 0.5 a 210 flower sits 52.5 above it.
        petals.SetPosition(AboveBed(bed, 0.5f * _flowerSize * scale));
    } else {
        petals.SetRotation((1 - progress) * 90);
        bed.Center->Rect().SetScale(scale);
    }
}

// The can glides to and fro along the lowest row, without pouring, until a touch stops this.
Routine UIGardenCelebration::HintRoutine()
{
    ShowDragHint(*_can);
    for (float time = 0;; time += Time::Delta()) {
        // The sine sweeps x over the whole width of the bed area, there and back in about 4.8
        // seconds.
        const Vec2 aim = _bedArea.PointAt({0.5f + 0.5f * std::sin(1.3f * time), 0}) + Vec2(0, 0.2f * _bedSize.y);
        // The aim is where water would land, so the way from the can to that point is taken off.
        // The spout is not rotated here, because the can stands upright when it isn't pouring.
        _canTarget = aim - (_spout * _canSize + Stream());
        co_await NextFrame();
    }
}

void UIGardenCelebration::OnPointerDown(const PointerEvent& event)
{
    _pointerId = event.PointerId;
    OnDrag(event);
}

// Presses come through here too, so a plain tap also sends the can off and ends the hint. Moves of
// any finger but the latest one down are ignored.
void UIGardenCelebration::OnDrag(const PointerEvent& event)
{
    if (event.PointerId != _pointerId)
        return;
    _idleTime = 0;
    _canTarget = ToLocal(event);
    if (_hinting) {
        // The routine has no end of its own and would go on overwriting _canTarget.
        _hinting.Stop();
        HideTapHint();
        MarkHintShown();
    }
}

void UIGardenCelebration::OnPointerUp(const PointerEvent& event)
{
    if (event.PointerId == _pointerId)
        _pointerId = NoPointer;
}

void UIGardenCelebration::OnApplicationPause(bool paused)
{
    if (paused)
        _pointerId = NoPointer;
}

void UIGardenCelebration::OnApplicationFocus(bool focused)
{
    OnApplicationPause(!focused);
}

void UIGardenCelebration::ReleaseAll()
{
    _beds.clear();
    _drops.ReleaseAll();
    CelebrationGame::ReleaseAll();
}
