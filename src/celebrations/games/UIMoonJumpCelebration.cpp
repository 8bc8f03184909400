/*
 * Runs a hero who leaps between pads, and a box that falls onto one of them and opens when he
 * lands there. OnPress either starts a jump or keeps the tap in _pending, and Tick then flies or
 * stands him until Land decides what follows: opening the box, dropping it, or just a new hint.
 * The box goes through falling, resting and opened, which _box, _boxFall and _boxOpened tell
 * apart. Pads are referred to by pointers into _pads, so that list must not change after OnStart.
 */
#include "celebrations/games/UIMoonJumpCelebration.h"

#include "celebrations/Choosing.h"
#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float SquashTime = 0.25f;
constexpr float BoxFallTime = 0.8f;

} // namespace

void UIMoonJumpCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_padSprite", _padSprite);
    fields.Add("_padSize", _padSize);
    fields.Add("_padColor", _padColor);
    fields.Add("_spots", _spots);
    fields.Add("_startSpot", _startSpot);
    fields.Add("_padEffectTemplate", _padEffectTemplate);
    fields.Add("_padEffectInterval", _padEffectInterval);
    fields.Add("_padEffectSize", _padEffectSize);
    fields.Add("_heroSprites", _heroSprites);
    fields.Add("_heroSize", _heroSize);
    fields.Add("_feetOffset", _feetOffset);
    fields.Add("_jumpTime", _jumpTime);
    fields.Add("_jumpHeight", _jumpHeight);
    fields.Add("_printSprite", _printSprite);
    fields.Add("_printColor", _printColor);
    fields.Add("_printSize", _printSize);
    fields.Add("_printCount", _printCount);
    fields.Add("_landEffectTemplate", _landEffectTemplate);
    fields.Add("_jumpsForBox", _jumpsForBox);
    fields.Add("_boxSprite", _boxSprite);
    fields.Add("_boxSize", _boxSize);
    fields.Add("_openEffectTemplate", _openEffectTemplate);
}

int UIMoonJumpCelebration::SecretSlotsNeeded(std::string_view field) const
{
    return field == "_heroSprites" ? 2 : MagicCelebration::SecretSlotsNeeded(field);
}

void UIMoonJumpCelebration::OnStart()
{
    // DropBox needs a pad other than the hero's, and RefreshHint uses the pad it finds without a
    // check for null.
    Require(_spots.size() >= 2, "_spots", "a pad for the hero and another for the box");
    Require(_heroSprites, "_heroSprites");
    RequireEffect(_padEffectTemplate, "_padEffectTemplate");
    RequireEffect(_landEffectTemplate, "_landEffectTemplate");
    RequireEffect(_openEffectTemplate, "_openEffectTemplate");

    MakeBackdrop("Moon");
    LayPads();
    _current = &_pads[Clamp(_startSpot, 0, CountOf(_pads) - 1)];
    // The starting pad counts as visited, so only the others invite a jump.
    _current->Visited = true;
    // HeroCenter works from _feet, so this has to come before the hero is placed.
    _feet = _current->At;
    _hero = Place(Random::Pick(_heroSprites), Color::White, Vec2(_heroSize), HeroCenter(), true);
    RefreshHint();
}

void UIMoonJumpCelebration::LayPads()
{
    for (const Vec2& spot : _spots)
        _pads.push_back({nullptr, ClearOfHud(OnStage(AcrossSeen(spot)), 0.45f * _padSize)});
    // Pointers are taken only after all pads are in the list, since adding more could move them.
    // Placing the pictures from the highest pad to the lowest lets nearer pads overlap farther
    // ones.
    std::vector<Pad*> farToNear;
    for (Pad& pad : _pads)
        farToNear.push_back(&pad);
    std::stable_sort(farToNear.begin(), farToNear.end(), [](const Pad* a, const Pad* b) { return a->At.y > b->At.y; });
    for (Pad* pad : farToNear)
        pad->Image = Place(_padSprite, _padColor, Vec2(_padSize), pad->At, true);
}

void UIMoonJumpCelebration::RefreshHint()
{
    // New pads come first. Once all are visited, any pad but the hero's own will do, and a box on
    // the ground overrides both.
    const bool exploring = !EveryPadVisited();
    const auto worthAJump = [&](const Pad& pad) { return exploring ? !pad.Visited : &pad != _current; };
    const Pad* next = BoxOnGround() ? _boxPad : NearestThatIs(_pads, worthAJump, std::mem_fn(&Pad::At), _feet);
    SetHint(next->Image->Rect(), false);
}

void UIMoonJumpCelebration::OnPress(Vec2 at)
{
    if (_boxOpened)
        return;
    // Any tap finds a pad, however far away it is, and that may be the one the hero stands on.
    Pad* tapped = NearestThatIs(
        _pads, [](const Pad&) { return true; }, std::mem_fn(&Pad::At), at);
    if (_state == HeroState::Standing && _landed >= SquashTime)
        Jump(*tapped);
    else
        _pending = tapped;
}

void UIMoonJumpCelebration::Jump(Pad& target)
{
    // 0 is a hop in place and 1 a leap over half the stage. Pads a fifth of the stage apart give
    // 0.4, so by default the jump lasts 1.08 seconds and rises 312 units.
    const float reach = std::abs(target.At.x - _feet.x) / (0.5f * Size().x);
    _target = &target;
    _duration = Lerp(_jumpTime.x, _jumpTime.y, reach);
    _height = Lerp(_jumpHeight.x, _jumpHeight.y, reach);
    _time = 0;
    _state = HeroState::Jumping;
    SetHint(nullptr, false);
    SoundService::Play(SoundService::Sound::Click);
}

void UIMoonJumpCelebration::Tick(float dt)
{
    if (_state == HeroState::Jumping)
        Fly(dt);
    else
        Stand(dt);
    TickPads();
    // The check for new pads must come first, because MarkNextNewPad searches until it finds one.
    if (!EveryPadVisited() && Every(_padEffectInterval, _padEffectTimer, dt))
        MarkNextNewPad();
    if (_box && _boxFall < BoxFallTime)
        LetBoxFall(dt);
    else if (_box)
        RockBox();
}

void UIMoonJumpCelebration::Fly(float dt)
{
    _time += dt;
    const float flown = InverseLerp(0, _duration, _time);
    const float lift = Arch(flown);
    // The feet run straight from pad to pad, and the arch is added on top as height.
    _feet = Lerp(_current->At, _target->At, flown) + Vec2(0, lift * _height);
    PoseHero(-10 * lift * Sign(_target->At.x - _current->At.x), {1 - 0.06f * lift, 1 + 0.08f * lift});
    if (_time >= _duration)
        Land();
}

void UIMoonJumpCelebration::Land()
{
    // Clearing _target also ends the highlight that TickPads gives the pad aimed at.
    _current = std::exchange(_target, nullptr);
    _current->Visited = true;
    _feet = _current->At;
    ++_jumps;
    _state = HeroState::Standing;
    _landed = 0;
    PlayEffect(_landEffectTemplate, _feet, 0.7f * _heroSize);
    Sparkles().Spawn(_feet + Vec2(0, 20), 6, 0.2f * _heroSize, 80, 200, 100);
    SoundService::Play(SoundService::Sound::Place);
    AddPrint();

    // A box that is still falling does not open, even if he lands on its pad. Once it is down, a
    // hop in place there opens it.
    if (BoxOnGround() && _current == _boxPad) {
        OpenBox();
        // Leaves without RefreshHint, so the hint that Jump removed stays away.
        return;
    }
    // With five pads, four landings on new ones bring the box before the default fifth jump.
    if (!_box && (_jumps >= _jumpsForBox || EveryPadVisited()))
        DropBox();
    RefreshHint();
}

void UIMoonJumpCelebration::Stand(float dt)
{
    _landed += dt;
    // Over the 0.25 seconds the sine runs through just one half wave, so he is 14 percent wider
    // and flatter at the middle and back to normal at the end. A changed SquashTime needs a
    // changed factor here.
    const float squash = _landed < SquashTime ? 0.14f * std::sin(4 * Pi * _landed) : 0;
    const float breath = 1 + 0.015f * std::sin(2 * Time::Now());
    PoseHero(0, {1 + squash, (1 - squash) * breath});
    // The waiting tap is cleared as it is used, or he would jump to the same pad again after
    // landing.
    if (_pending && _landed >= SquashTime)
        Jump(*std::exchange(_pending, nullptr));
}

void UIMoonJumpCelebration::PoseHero(float degrees, Vec2 scale)
{
    _hero->Rect().SetPosition(HeroCenter());
    _hero->Rect().SetRotation(degrees);
    _hero->Rect().SetScale(scale);
}

void UIMoonJumpCelebration::AddPrint()
{
    UIPooledImage& print = Place(_printSprite, _printColor, Vec2(_printSize), _feet + Vec2(0, 0.15f * _printSize));
    print.Rect().SetRotation(Random::Range(-15, 15));
    _prints.emplace_back(print);
    // Only the newest prints are kept, and the oldest goes back first.
    if (CountOf(_prints) > _printCount) {
        Free(_prints.front());
        _prints.erase(_prints.begin());
    }
    // The new print was placed on top, so the box and then the hero are lifted over it again.
    if (_box)
        BringToFront(_box->Rect());
    BringToFront(_hero->Rect());
}

void UIMoonJumpCelebration::DropBox()
{
    // Picks the pad farthest to the side of the hero, never the one under him, so that at least
    // one more jump is needed.
    const auto distance = [this](const Pad& pad) { return std::abs(pad.At.x - _feet.x); };
    for (Pad& pad : _pads)
        if (&pad != _current && (!_boxPad || distance(pad) > distance(*_boxPad)))
            _boxPad = &pad;
    _box = Place(_boxSprite, Color::White, Vec2(_boxSize), BoxStart(), true);
    BringToFront(_hero->Rect());
}

void UIMoonJumpCelebration::LetBoxFall(float dt)
{
    _boxFall += dt;
    const float fallen = Clamp01(_boxFall / BoxFallTime);
    _box->Rect().SetPosition(Lerp(BoxStart(), BoxAt(), EaseIn(fallen)));
    _box->Rect().SetRotation((1 - fallen) * 25);
    // True for the first time in the tick that completes the fall. After that Tick calls RockBox
    // instead, so the landing plays once.
    if (BoxOnGround()) {
        PlayEffect(_landEffectTemplate, _boxPad->At, 1.3f * _boxSize);
        SoundService::Play(SoundService::Sound::Place);
        RefreshHint();
    }
}

void UIMoonJumpCelebration::RockBox()
{
    const float t = Time::Now();
    // A closed box rocks from side to side, while an open one hops up to 30 units.
    _box->Rect().SetPosition(BoxAt() + Vec2(0, _boxOpened ? 30 * std::abs(std::sin(7 * t)) : 0));
    _box->Rect().SetRotation(_boxOpened ? 0 : 4 * std::sin(5 * t));
    _box->Rect().SetScale(1 + 0.03f * std::sin(4 * t));
}

void UIMoonJumpCelebration::OpenBox()
{
    // From here on OnPress ignores taps. A tap made during the last leap is dropped as well, or
    // Stand would still act on it.
    _boxOpened = true;
    _pending = nullptr;
    const Vec2 lid = BoxAt() + Vec2(0, 0.4f * _boxSize);
    PlayEffect(_openEffectTemplate, lid, 1.4f * _boxSize);
    Sparkles().Spawn(lid, 14, 0.3f * _boxSize, 150, 320, 180);
    SoundService::Play(SoundService::Sound::Pop);
    LaunchSpecial(lid);
    StartRoutine(FinishRoutine(1.6f, 1.2f));
}

void UIMoonJumpCelebration::TickPads()
{
    const float t = Time::Now();
    for (int i = 0; i < CountOf(_pads); ++i) {
        const Pad& pad = _pads[i];
        const bool aimedAt = &pad == _target;
        const bool inviting = !pad.Visited || (&pad == _boxPad && !_boxOpened);
        // The target is fully lit, inviting pads pulse between 0.45 and 0.85, each out of step
        // with its neighbour, and the rest stay dim. The box's pad invites again although it was
        // visited.
        pad.Image->Image().SetAlpha(aimedAt ? 1 : inviting ? 0.65f + 0.2f * std::sin(3 * t + 1.3f * i) : 0.35f);
        pad.Image->Rect().SetScale(aimedAt ? 1.1f + 0.05f * std::sin(12 * t) : 1);
    }
}

void UIMoonJumpCelebration::MarkNextNewPad()
{
    const Pad* pad = nullptr;
    // Goes round the pads from where it last stopped, so the effect visits the new ones in turn.
    // At least one pad must be unvisited, or this would not end.
    do
        pad = &_pads[_padEffectNext++ % _pads.size()];
    while (pad->Visited);
    PlayEffect(_padEffectTemplate, pad->At, _padSize * _padEffectSize, _padColor);
}

bool UIMoonJumpCelebration::BoxOnGround() const
{
    return _box && _boxFall >= BoxFallTime && !_boxOpened;
}

bool UIMoonJumpCelebration::EveryPadVisited() const
{
    return AllOf(_pads, std::mem_fn(&Pad::Visited));
}
