/*
 * Plays rounds of cars at a traffic light, split between a coroutine and the frame update.
 * PlayRoutine sets the order of events: it spawns the cars, waits for them to stop and for a tap,
 * switches the lights and sends the cars off. Update does the moving and removes cars that have
 * left the screen. The two meet in the cars' states and in _cars itself: Update turns Arriving
 * into Waiting, PlayRoutine sets Leaving, and an empty list lets the next round begin.
 */
#include "celebrations/games/UITrafficCelebration.h"

#include "celebrations/Choosing.h"
#include "celebrations/Driving.h"
#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void UITrafficCelebration::ListFields(FieldList& fields)
{
    VehicleCelebration::ListFields(fields);
    fields.Add("_groundY", _groundY);
    fields.Add("_lightBaseY", _lightBaseY);
    fields.Add("_lightSprite", _lightSprite);
    fields.Add("_lightSize", _lightSize);
    fields.Add("_lightX", _lightX);
    fields.Add("_lampOffsets", _lampOffsets);
    fields.Add("_lampSize", _lampSize);
    fields.Add("_lampSprite", _lampSprite);
    fields.Add("_glowSprite", _glowSprite);
    fields.Add("_lampColors", _lampColors);
    fields.Add("_offAlpha", _offAlpha);
    fields.Add("_yellowDuration", _yellowDuration);
    fields.Add("_carSprites", _carSprites);
    fields.Add("_carSize", _carSize);
    fields.Add("_carsPerRound", _carsPerRound);
    fields.Add("_rounds", _rounds);
    fields.Add("_carGap", _carGap);
    fields.Add("_stopX", _stopX);
    fields.Add("_carSpeed", _carSpeed);
    fields.Add("_startDelay", _startDelay);
    fields.Add("_honkEffectTemplate", _honkEffectTemplate);
}

void UITrafficCelebration::OnInit()
{
    Require(_lightSprite, "_lightSprite");
    Require(_lampOffsets, "_lampOffsets");
    Require(_carSprites, "_carSprites");
    RequireEffect(_honkEffectTemplate, "_honkEffectTemplate");
    RequirePositive(_lightSize, "_lightSize");
    RequirePositive(_carSpeed, "_carSpeed");

    SetUpStage("Airport");
    BuildLight();
    StartRoutine(PlayRoutine());
}

void UITrafficCelebration::BuildLight()
{
    // _lightBaseY marks the foot of the light, so the centre lies half its height above. The lamp
    // offsets count from this centre in light sizes: 0.395 of 600 is 237 up.
    const Vec2 center = OnStage({_lightX, _lightBaseY}) + Vec2(0, _lightSize / 2);
    const Vec2 lampSize(_lampSize * _lightSize);
    _light = MakeImage("Light", _lightSprite, Color::White, _lightSprite->SizeForHeight(_lightSize), center).GetNode();
    _glow = MakeImage("Glow", _glowSprite, Color::Clear, 2.2f * lampSize, center);
    for (const Vec2& offset : _lampOffsets)
        _lamps.emplace_back(MakeImage("Lamp", _lampSprite, Color::White, lampSize, center + offset * _lightSize));
    SetLight(Red);
}

// The index refers to _lampOffsets and _lampColors alike, so both must keep the order red, yellow,
// green. A lamp without a colour of its own is white.
void UITrafficCelebration::SetLight(int lit)
{
    for (int i = 0; i < CountOf(_lamps); ++i) {
        const Color color = i < CountOf(_lampColors) ? _lampColors[i] : Color::White;
        _lamps[i]->SetColor(color.WithAlpha(i == lit ? 1 : _offAlpha));
        if (i == lit) {
            _glow->SetColor(color.WithAlpha(0.8f));
            _glow->GetNode().SetPosition(_lamps[i]->GetNode().Position());
        }
    }
}

void UITrafficCelebration::OnPointerDown(const PointerEvent& event)
{
    const Vec2 offset = ToLocal(event) - _light->Position();
    // Half the size reaches the edge and the margin adds a quarter: a light 600 high answers up to
    // 450 above or below its centre. Presses farther out do not count as a touch either.
    const Vec2 reach = _light->Size() * (0.5f + LightHitMargin);
    if (std::abs(offset.x) > reach.x || std::abs(offset.y) > reach.y)
        return;
    NoteTouch();
    // Has no effect before the cars have stopped, since WaitForTap sets the flag anew when it
    // starts.
    _waitingForTap = false;
}

Routine UITrafficCelebration::PlayRoutine()
{
    for (int round = 0; round < _rounds; ++round) {
        SpawnRound(round == _rounds - 1);
        while (AnyOf(_cars, [](const Car& car) { return car.State == CarState::Arriving; }))
            co_await NextFrame();
        co_await WaitForTap(round == 0 && NeedsTapHint());

        SetLight(Yellow);
        SoundService::Play(SoundService::Sound::Click);
        co_await WaitSeconds(_yellowDuration);
        SetLight(Green);
        for (Car& car : _cars)
            car.State = CarState::Leaving;
        // Update takes out the cars as they leave the screen, so the light stays green until the
        // last one is gone.
        while (!_cars.empty())
            co_await NextFrame();
        SetLight(Red);
        co_await WaitSeconds(0.5f);
    }
    co_await FinishAfterReveal(FinishDelay);
}

void UITrafficCelebration::SpawnRound(bool last)
{
    FreshPick pick;
    for (int i = 0; i < _carsPerRound; ++i) {
        const Ref<Sprite> sprite = pick.From(_carSprites);
        const Vec2 size = sprite->SizeForWidth(_carSize);
        // The cars keep their gaps all the way in, so that none drives into the one ahead.
        const float behind = (_carSize + _carGap) * i;
        // Start and target are shifted by the same amount, 390 per car at the default sizes, so
        // all cars of a round travel equally far.
        const Vec2 start{-1.2f * _carSize - behind, Size().y * _groundY + size.y / 2};
        Car& car = _cars.emplace_back();
        car.Image = Place(sprite, Color::White, size, start);
        car.Image->Rect().SetSiblingIndex(_light->SiblingIndex());
        car.TargetX = Size().x * _stopX - behind;
        car.Delay = _startDelay * i;
        // The last car has the longest delay, 0.84 seconds with four cars, so the reward comes at
        // the end of the queue.
        car.IsSpecial = last && i == _carsPerRound - 1;
    }
}

Routine UITrafficCelebration::WaitForTap(bool firstTime)
{
    _waitingForTap = true;
    // The wait for a hint starts here, not while the cars were still rolling in.
    _idleTime = 0;
    while (_waitingForTap) {
        if (IsHintDue(firstTime))
            ShowHint(_lamps.back()->GetNode());
        co_await NextFrame();
    }
    AnswerHint();
}

void UITrafficCelebration::Update()
{
    const float dt = Time::Delta();
    _idleTime += dt;
    for (int i = CountOf(_cars) - 1; i >= 0; --i)
        StepCar(_cars[i], i, dt);
    // Leave frees the image of a car that is out of sight. Such a car must go before the next
    // frame, because StepCar uses the image unchecked.
    std::erase_if(_cars, [](const Car& car) { return !car.Image; });
    UpdateSparkles(dt);
}

void UITrafficCelebration::StepCar(Car& car, int place, float dt)
{
    Node& rect = car.Image->Rect();
    if (car.State == CarState::Leaving)
        Leave(car, dt);
    else if (car.State == CarState::Waiting)
        rect.SetScale({1, 1 + 0.01f * std::sin(18 * Time::Now() + place)});
    else if (BrakeTowards(rect, car.TargetX, _carSpeed, 350, BrakingTilt, dt))
        car.State = CarState::Waiting;
}

void UITrafficCelebration::Leave(Car& car, float dt)
{
    car.Delay -= dt;
    if (car.Delay > 0)
        return;

    Node& rect = car.Image->Rect();
    // A speed of 0 means the car has not set off yet. Setting it to 1 makes the honk and the
    // change of pose happen once, and the scale is reset because the shaking may have left it off
    // 1.
    if (car.Speed <= 0) {
        Honk(rect);
        car.Speed = 1;
        rect.SetScale(1);
        rect.SetRotation(LeavingTilt);
    }
    // At a car speed of 1000 this gains 2200 per second up to 1300, reached after about 0.6
    // seconds.
    car.Speed = std::min(1.3f * _carSpeed, car.Speed + 2.2f * _carSpeed * dt);
    rect.Move({car.Speed * dt, 0});

    // The position is tested first, so the flag is cleared only once the car is past the light,
    // and clearing it keeps later frames from launching again. This stays ahead of Free, which
    // gives up the image whose position is used here.
    if (rect.Position().x > _light->Position().x && std::exchange(car.IsSpecial, false))
        LaunchSpecial(rect.Position());
    if (rect.Position().x > Size().x + _carSize)
        Free(car.Image);
}

void UITrafficCelebration::Honk(const Node& car)
{
    // Roof, effect and spread all scale with the car: at a size of 300 the honk sits 84 above its
    // centre.
    const Vec2 roof = car.Position() + Vec2(0, 0.28f * _carSize);
    PlayEffect(_honkEffectTemplate, roof, 0.7f * _carSize);
    Sparkles().Spawn(roof, 4, 0.25f * _carSize, 100, 200, 60);
    SoundService::Play(SoundService::Sound::Place);
}
