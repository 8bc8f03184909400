/*
 * Runs a washing game in which PlayRoutine brings each car in, waits until its mud is gone and
 * sends it off, while Update moves the tool and fades the mud. Fingers set _dragging and
 * _toolTarget, and WipeAt starts clearing the spots in reach, but only while _carWaiting is set.
 * FadeMud later drops the cleared spots from _spots, and the empty list lets the routine go on.
 * With _suction on, specks of dust fly into the tool's mouth as well.
 */
#include "celebrations/games/UICarWashCelebration.h"

#include "celebrations/Driving.h"
#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Time.h"
#include "engine/canvas/Mask.h"
#include "engine/scene/FieldList.h"

void UICarWashCelebration::ListFields(FieldList& fields)
{
    VehicleCelebration::ListFields(fields);
    fields.Add("_groundY", _groundY);
    fields.Add("_carSprites", _carSprites);
    fields.Add("_carSize", _carSize);
    fields.Add("_carCount", _carCount);
    fields.Add("_stopX", _stopX);
    fields.Add("_carSpeed", _carSpeed);
    fields.Add("_mudSprites", _mudSprites);
    fields.Add("_mudColors", _mudColors);
    fields.Add("_mudSize", _mudSize);
    fields.Add("_mudMaxHeight", _mudMaxHeight);
    fields.Add("_mudSpots", _mudSpots);
    fields.Add("_mudJitter", _mudJitter);
    fields.Add("_wipeRadius", _wipeRadius);
    fields.Add("_clearDuration", _clearDuration);
    fields.Add("_bubbleSprite", _bubbleSprite);
    fields.Add("_toolSprite", _toolSprite);
    fields.Add("_toolSize", _toolSize);
    fields.Add("_toolX", _toolX);
    fields.Add("_toolBottom", _toolBottom);
    fields.Add("_toolFollowSpeed", _toolFollowSpeed);
    fields.Add("_toolReturnSpeed", _toolReturnSpeed);
    fields.Add("_toolWiggle", _toolWiggle);
    fields.Add("_toolWiggleSpeed", _toolWiggleSpeed);
    fields.Add("_honkEffectTemplate", _honkEffectTemplate);
    fields.Add("_suction", _suction);
    fields.Add("_toolMouth", _toolMouth);
    fields.Add("_speckSprite", _speckSprite);
    fields.Add("_speckInterval", _speckInterval);
    fields.Add("_suctionRadius", _suctionRadius);
    fields.Add("_hintDuration", _hintDuration);
}

int UICarWashCelebration::SecretSlotsNeeded(std::string_view field) const
{
    return field == "_carSprites" ? 2 * _carCount : VehicleCelebration::SecretSlotsNeeded(field);
}

void UICarWashCelebration::OnInit()
{
    Require(_carSprites, "_carSprites");
    Require(_mudSprites, "_mudSprites");
    Require(_mudColors, "_mudColors");
    RequireEffect(_honkEffectTemplate, "_honkEffectTemplate");
    Require(_toolSprite, "_toolSprite");
    RequirePositive(_wipeRadius, "_wipeRadius");
    RequirePositive(_carSpeed, "_carSpeed");
    // SuckDust adds this to its timer until the timer is above zero, so an interval of zero would
    // never let its loop end.
    RequirePositive(_speckInterval, "_speckInterval");

    SetUpStage("Warehouses");
    _bubbles = &MakeSparkles(_bubbleSprite, Color::White);
    _carImage = MakeImage("Car", nullptr, Color::White, {}, {});
    // The mud hangs under the car's node, so the mask cuts it off at the car's outline.
    Car().Add<Mask>();
    _toolRest = {Size().x * _toolX, _toolBottom + _toolSize / 2};
    // Held upright, the tool waits wholly on the screen, if its place lies beyond.
    if (const Vec2 seen = SeenSpan(_toolSize / 2); !ShowsWholeWidth())
        _toolRest.x = Clamp(_toolRest.x, seen.x, seen.y);
    _tool = MakeImage("Tool", _toolSprite, Color::White, Vec2(_toolSize), _toolRest).GetNode();
    StartRoutine(PlayRoutine());
}

void UICarWashCelebration::ReleaseAll()
{
    _spots.ReleaseAll();
    _specks.ReleaseAll();
    VehicleCelebration::ReleaseAll();
}

void UICarWashCelebration::Update()
{
    const float dt = Time::Delta();
    // A finger held still sends no drag events, so holding has to count as activity here.
    _idleTime = _dragging ? 0 : _idleTime + dt;
    if (_dragging)
        WipeAt(_toolTarget + MouthOffset());
    _spots.KeepWhile([&](Mud& mud) { return FadeMud(mud, dt); });
    MoveTool(dt);
    if (_suction)
        SuckDust(dt);
    UpdateSparkles(dt);
}

Routine UICarWashCelebration::PlayRoutine()
{
    // At least one car comes even with a count of 0, since the last car launches the reward.
    for (int left = std::max(1, _carCount); left > 0; --left) {
        SpawnCar();
        co_await DriveIn(Car(), Size().x * _stopX, _carSpeed, 500, BrakingTilt);
        co_await WaitUntilClean();
        OnClean();
        if (left == 1)
            LaunchSpecial(Car().Position());
        co_await Bounce(Car(), 0.1f, 0.35f, CleanPause);
        // The target is a full car width past the edge, so the whole car leaves the screen.
        co_await DriveOff(Car(), Size().x + _carSize, _carSpeed, LeavingTilt);
    }
    co_await FinishAfterReveal(FinishDelay);
}

void UICarWashCelebration::SpawnCar()
{
    const Ref<Sprite> sprite = _carPick.From(_carSprites);
    _carImage->SetSprite(sprite);
    // The position and the mud below are worked out from this size, so it has to be set first.
    Car().SetSize(sprite->SizeForWidth(_carSize));
    Car().SetPosition({-_carSize, Size().y * _groundY + Car().Size().y / 2});
    for (const Vec2& spot : _mudSpots)
        Splatter(spot);
    BringToFront(*_tool);
}

void UICarWashCelebration::Splatter(Vec2 spot)
{
    const Vec2 car = Car().Size();
    const Color color = Random::Pick(_mudColors);
    // The smaller limit wins: on a car of 1120 by 500, 190.4 from the width and 170 from the
    // height give 170, and chance then makes it 144.5 to 195.5.
    const float side = std::min(car.x * _mudSize, car.y * _mudMaxHeight) * Random::Range(0.85f, 1.15f);
    Mud& mud = _spots.Add(UIPooledImage::Get(Car(), Random::Pick(_mudSprites), color, Vec2(side)));
    mud.Color = color;
    // Measured from the car's centre, so the mud rides along with the car.
    mud.Offset = car * (spot + _mudJitter * Random::InsideUnitCircle());
    mud.Image->Rect().SetPosition(mud.Offset);
    mud.Image->Rect().SetRotation(Random::Range(0, 360));
    mud.Image->Image().SetPreserveAspect(true);
}

Routine UICarWashCelebration::WaitUntilClean()
{
    // A spot counts until it has faded out, not just until it is touched.
    const auto isMuddy = [this] { return !_spots.IsEmpty(); };
    const auto rub = [this](float time) {
        return Car().Position() + Car().Size() * Vec2(0.34f * std::sin(1.4f * time), 0.12f * std::sin(2.9f * time));
    };

    // Opens the car to WipeAt, so mud cannot be wiped off while the car is still driving in.
    _carWaiting = true;
    while (isMuddy()) {
        if (IsHintDue(!Touched() && NeedsTapHint()))
            StartRoutine(ShowTheWay(_hintDuration, rub, isMuddy));
        co_await NextFrame();
    }
    _carWaiting = false;
}

void UICarWashCelebration::OnClean()
{
    const Vec2 car = Car().Size();
    const Vec2 roof = Car().Position() + Vec2(0, 0.3f * car.y);
    PlayEffect(_honkEffectTemplate, roof, 0.8f * car.y);
    Sparkles().Spawn(roof, 12, 0.3f * car.x, 140, 280, 80);
    SoundService::Play(SoundService::Sound::Place);
}

void UICarWashCelebration::OnPointerDown(const PointerEvent& event)
{
    _pressed.push_back(event.PointerId);
    Touch(ToLocal(event));
}

void UICarWashCelebration::OnPointerUp(const PointerEvent& event)
{
    // With two fingers down, lifting one leaves the other's id in the list and the tool goes on
    // working.
    std::erase(_pressed, event.PointerId);
    if (_pressed.empty())
        _dragging = false;
}

void UICarWashCelebration::OnApplicationFocus(bool focused)
{
    if (focused)
        return;
    // The release may never be reported once the focus is lost, and an id left behind would keep
    // the tool rubbing.
    _pressed.clear();
    _dragging = false;
}

void UICarWashCelebration::Touch(Vec2 at)
{
    NoteTouch();
    _dragging = true;
    // Aims the mouth, not the tool's centre, at the finger.
    _toolTarget = at - MouthOffset();
    // Cleans under the finger at once, though the tool itself is still catching up.
    WipeAt(at);
}

void UICarWashCelebration::WipeAt(Vec2 at)
{
    if (!_carWaiting)
        return;
    // Reach is measured to a spot's centre, and several spots can start at once. The test for a
    // negative Clearing keeps a fading spot from starting over. StartClearing leaves _spots itself
    // unchanged, so the loop can go on.
    for (Mud* mud : _spots)
        if (mud->Clearing < 0 && Distance(Car().Position() + mud->Offset, at) <= _wipeRadius)
            StartClearing(*mud);
}

void UICarWashCelebration::StartClearing(Mud& mud)
{
    mud.Clearing = 0;
    const Vec2 at = Car().Position() + mud.Offset;
    if (_suction) {
        for (int i = 0; i < 10; ++i)
            SpawnSpeck(at + Random::InsideUnitCircle() * 0.4f * mud.Image->Rect().Size().x, mud.Color);
    } else {
        _bubbles->Spawn(at, 6, 0.3f * _mudMaxHeight * Car().Size().y, 60, 160, 120);
    }
    SoundService::Play(SoundService::Sound::Pop);
}

// Says whether any of the spot is left.
bool UICarWashCelebration::FadeMud(Mud& mud, float dt)
{
    if (mud.Clearing < 0)
        return true;
    mud.Clearing += dt;
    // Comes before the division below, so a duration of 0 just removes the spot.
    if (mud.Clearing >= _clearDuration)
        return false;

    const float t = mud.Clearing / _clearDuration;
    mud.Image->Image().SetColor(mud.Color.Faded(1 - t));
    // Vacuumed mud shrinks towards the mouth, while sponged mud spreads. At half time the first
    // has a scale of 0.65 and has gone 17.5% of the way; the second has a scale of 1.125.
    mud.Image->Rect().SetScale(_suction ? 1 - 0.7f * t : 1 + 0.25f * t);
    // The spot's position is relative to the car, so the mouth has to be as well.
    if (_suction)
        mud.Image->Rect().SetPosition(Lerp(mud.Offset, Mouth() - Car().Position(), 0.7f * t * t));
    return true;
}

void UICarWashCelebration::MoveTool(float dt)
{
    // Lets the tool follow the finger faster than it drifts back to its rest.
    const float share = FollowShare(_dragging ? _toolFollowSpeed : _toolReturnSpeed, dt);
    const float wiggle = _dragging ? _toolWiggle * std::sin(Time::RealNow() * _toolWiggleSpeed) : 0;
    _tool->SetPosition(Lerp(_tool->Position(), _dragging ? _toolTarget : _toolRest, share));
    _tool->SetRotation(Lerp(_tool->Rotation(), wiggle, share));
    if (_dragging)
        BringToFront(*_tool);
}

void UICarWashCelebration::SuckDust(float dt)
{
    if (_dragging) {
        // Makes up for long frames: with the timer at 0.025 and the same interval, a frame of 0.05
        // seconds gives two specks.
        for (_speckTimer -= dt; _speckTimer <= 0; _speckTimer += _speckInterval) {
            const Vec2 offset = Direction(Random::Range(0, Tau)) * Random::Range(_suctionRadius / 2, _suctionRadius);
            SpawnSpeck(Mouth() + offset, Random::Pick(_mudColors));
        }
    }
    // Runs without a finger too, so that specks already in the air still get drawn in.
    _specks.KeepWhile([&](Speck& speck) { return PullSpeck(speck, dt); });
}

void UICarWashCelebration::SpawnSpeck(Vec2 at, Color color)
{
    const float size = Random::Range(14, 30);
    Speck& speck = _specks.Add(UIPooledImage::Get(GetNode(), _speckSprite, color.WithAlpha(1), Vec2(size)));
    // Specks belong to the stage and not to the car, and this anchor makes their positions count
    // from its lower left corner.
    speck.Image->Rect().SetAnchor({0, 0});
    speck.Image->Rect().SetPosition(at);
    speck.Size = size;
    // A sideways kick, so that it swirls in.
    speck.Velocity = Rotated(Normalized(Mouth() - at), 90) * Random::Range(-260, 260);
    // The new speck would otherwise cover the tool.
    BringToFront(*_tool);
}

// Says whether the speck is still outside the mouth.
bool UICarWashCelebration::PullSpeck(Speck& speck, float dt)
{
    Node& rect = speck.Image->Rect();
    const Vec2 toMouth = Mouth() - rect.Position();
    const float distance = Length(toMouth);
    // Caught. Leaving here also keeps the division by distance below away from zero.
    if (distance < 18)
        return false;
    // The pull speeds the speck up while the drag takes off a share, which limits it to about 5200
    // / 3 = 1733 units a second and lets the sideways kick die down.
    speck.Velocity = (speck.Velocity + toMouth / distance * SpeckPull * dt) * (1 - SpeckDrag * dt);
    rect.Move(speck.Velocity * dt);
    // Shrinks close to the mouth: with a radius of 220, a speck has its full size from 99 units on
    // and half of it at 33.
    rect.SetSize(Vec2(speck.Size * Clamp01(distance / (0.6f * _suctionRadius) + 0.25f)));
    return true;
}
