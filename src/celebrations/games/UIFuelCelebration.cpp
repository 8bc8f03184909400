/*
 * Runs a filling station where one car image plays car after car. PlayRoutine sets the order
 * (drive in, fill, celebrate, drive off), while Update and LateUpdate move the nozzle and gauge
 * each frame. The two sides meet in _carAtPump, which the routine sets, and in the touch state
 * behind IsHolding. The gauge's fill amount is itself the record of how much fuel is in, so there
 * is no separate counter to keep in step.
 */
#include "celebrations/games/UIFuelCelebration.h"

#include "celebrations/Driving.h"
#include "core/sound/SoundService.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void UIFuelCelebration::ListFields(FieldList& fields)
{
    VehicleCelebration::ListFields(fields);
    fields.Add("_pumpSprite", _pumpSprite);
    fields.Add("_pumpAt", _pumpAt);
    fields.Add("_pumpHeight", _pumpHeight);
    fields.Add("_holster", _holster);
    fields.Add("_hoseStart", _hoseStart);
    fields.Add("_carSprites", _carSprites);
    fields.Add("_carSize", _carSize);
    fields.Add("_carCount", _carCount);
    fields.Add("_carY", _carY);
    fields.Add("_stopX", _stopX);
    fields.Add("_tank", _tank);
    fields.Add("_carSpeed", _carSpeed);
    _nozzle.ListFields(fields);
    fields.Add("_barSprite", _barSprite);
    fields.Add("_barSize", _barSize);
    fields.Add("_barBackColor", _barBackColor);
    fields.Add("_barFillColor", _barFillColor);
    fields.Add("_fillTime", _fillTime);
    fields.Add("_honkEffectTemplate", _honkEffectTemplate);
}

void UIFuelCelebration::OnInit()
{
    Require(_pumpSprite, "_pumpSprite");
    Require(_nozzle.HasPicture(), "_nozzleSprite", "a picture");
    Require(_carSprites, "_carSprites");
    RequireEffect(_honkEffectTemplate, "_honkEffectTemplate");
    RequirePositive(_carSpeed, "_carSpeed");

    _station = SetUpStage("Station");
    BuildStation();
    StartRoutine(PlayRoutine());
}

void UIFuelCelebration::ReleaseAll()
{
    HideTapHint();
    _nozzle.ReleaseAll();
    VehicleCelebration::ReleaseAll();
}

void UIFuelCelebration::BuildStation()
{
    const Vec2 pumpSize = _pumpSprite->SizeForHeight(_pumpHeight * _station.height);
    // _pumpAt marks the pump's foot, so the centre lies half a height above it.
    const Vec2 pumpCenter = _station.PointAt(_pumpAt) + Vec2(0, pumpSize.y / 2);
    _pump = MakeImage("Pump", _pumpSprite, Color::White, pumpSize, pumpCenter).GetNode();

    _car = MakeImage("Car", _carSprites[0], Color::White, Vec2(_carSize), {});
    _barBack = MakeImage("GaugeBack", _barSprite, _barBackColor.WithAlpha(0), Vec2(_barSize.x), {});
    _barFill = MakeImage("GaugeFill", _barSprite, _barFillColor.WithAlpha(0), Vec2(_barSize.x), {});
    _barFill->SetFill(FillMethod::Horizontal, FillOrigin::Left);
    _hintAnchor = MakeAnchor({});

    // OnPump reads the pump node's position and size, so the pump has to be made before the
    // nozzle.
    _nozzle.Build(GetNode(), OnPump(_hoseStart), OnPump(_holster));
}

// The latest finger down takes over the hold, and each new touch starts the shortest hold again.
void UIFuelCelebration::OnPointerDown(const PointerEvent& event)
{
    _pointerId = event.PointerId;
    _holdLeft = ShortestHold;
    NoteTouch();
    AnswerHint();
}

// Lifting an earlier finger changes nothing while a later one holds. _holdLeft is left to run out,
// which is what lets a quick tap pour.
void UIFuelCelebration::OnPointerUp(const PointerEvent& event)
{
    if (event.PointerId == _pointerId)
        _pointerId = NoPointer;
}

void UIFuelCelebration::OnApplicationFocus(bool focused)
{
    if (focused)
        return;
    // The release may never arrive once focus is gone, so both parts of IsHolding are cleared, or
    // the pump would go on by itself.
    _pointerId = NoPointer;
    _holdLeft = 0;
}

void UIFuelCelebration::Update()
{
    const float dt = Time::Delta();
    _holdLeft -= dt;
    _idleTime = IsHolding() ? 0 : _idleTime + dt;
    _nozzle.Update(_carAtPump && IsHolding() ? std::optional(TankPoint()) : std::nullopt, dt);
    UpdateSparkles(dt);
}

// The gauge rides above the car, and shows while that stands at the pump.
void UIFuelCelebration::LateUpdate()
{
    const float roof = _car->GetSprite()->SizeInSquare(_carSize).y / 2;
    for (const Ref<Image>& bar : {_barBack, _barFill})
        bar->GetNode().SetPosition(Car().Position() + Vec2(0, roof + _barSize.y));

    const float alpha = MoveTowards(_barBack->GetColor().a, _carAtPump ? _barBackColor.a : 0, 4 * Time::Delta());
    _barBack->SetAlpha(alpha);
    // Dividing by the back's full alpha lets both bars finish fading together: with 0.8, a back at
    // 0.4 gives a fill at 0.5. The lower bound keeps a fully clear back colour from dividing by
    // zero.
    _barFill->SetAlpha(alpha / std::max(_barBackColor.a, 0.01f));
}

Routine UIFuelCelebration::PlayRoutine()
{
    // At least one car comes even if the count is zero or less, since the reward is launched from
    // the last one.
    for (int left = std::max(1, _carCount); left > 0; --left) {
        SpawnCar();
        co_await DriveIn(Car(), _station.PointAt({_stopX, _carY}).x, _carSpeed, 400, BrakingTilt);
        _carAtPump = true;
        co_await WaitUntilFull();
        OnFull();
        if (left == 1)
            LaunchSpecial(Car().Position());
        co_await Bounce(Car(), 0.12f, 0.35f, FullPause);
        _carAtPump = false;
        co_await DriveOff(Car(), Size().x + _carSize, _carSpeed, LeavingTilt);
    }
    co_await FinishAfterReveal(FinishDelay);
}

void UIFuelCelebration::SpawnCar()
{
    _car->SetSprite(_carPick.From(_carSprites));
    Car().SetPosition({-_carSize, _station.PointAt({_stopX, _carY}).y});
    // The gauge is still full from the car before, and WaitUntilFull would return at once.
    _barFill->SetFillAmount(0);
}

Routine UIFuelCelebration::WaitUntilFull()
{
    _hintAnchor->SetPosition(TankPoint());
    while (_barFill->FillAmount() < 1) {
        co_await NextFrame();
        // Holding alone does not fill: the nozzle's tip must have come within 30 units of the
        // tank, so the swing over takes up part of each hold.
        if (IsHolding() && Distance(_nozzle.Tip(), TankPoint()) < 30)
            PourFuel(Time::Delta());
        else if (!IsHolding() && IsHintDue(NeedsTapHint()))
            ShowHint(*_hintAnchor, true);
    }
}

void UIFuelCelebration::PourFuel(float dt)
{
    // With a fill time of 1.4 seconds, half a second of pouring adds about 0.36. Fuel stays in
    // between holds, so short taps add up.
    _barFill->SetFillAmount(_barFill->FillAmount() + dt / std::max(_fillTime, 0.1f));
    _nozzle.Drip(dt);
}

void UIFuelCelebration::OnFull()
{
    const Vec2 roof = Car().Position() + Vec2(0, 0.3f * _carSize);
    PlayEffect(_honkEffectTemplate, roof, 0.8f * _carSize);
    Sparkles().Spawn(roof, 6, 0.3f * _carSize, 120, 240, 80);
    SoundService::Play(SoundService::Sound::Place);
}
