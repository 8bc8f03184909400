/*
 * Takes frogs through a small set of states: they leap from the water onto a pad, sit, and leap
 * back unless a press turns them into a dancing hero. Tick spawns them, moves them and drops those
 * whose image has been freed, so a null image is the sign that a frog is finished. Catches are
 * counted until a prince may appear; catching him sets _done, which ends spawning, hints and
 * catching, and launches the reward.
 */
#include "celebrations/games/UIFrogPrinceCelebration.h"

#include "celebrations/Choosing.h"
#include "core/sound/SoundService.h"
#include "engine/base/Easing.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float RippleLife = 0.9f;
// Seconds since the catch: an ordinary hero dances at full size until 1.3 and has shrunk to
// nothing by 1.6.
constexpr float HeroShrinksAt = 1.3f;
constexpr float HeroGoneAt = 1.6f;

} // namespace

void UIFrogPrinceCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_pondSprite", _pondSprite);
    fields.Add("_pondCenter", _pondCenter);
    fields.Add("_pondWidth", _pondWidth);
    fields.Add("_pondSize", _pondSize);
    fields.Add("_rippleSprite", _rippleSprite);
    fields.Add("_rippleColor", _rippleColor);
    fields.Add("_splashEffectTemplate", _splashEffectTemplate);
    fields.Add("_padSprite", _padSprite);
    fields.Add("_padSize", _padSize);
    fields.Add("_spots", _spots);
    fields.Add("_frogSprite", _frogSprite);
    fields.Add("_frogSize", _frogSize);
    fields.Add("_sitTime", _sitTime);
    fields.Add("_jumpTime", _jumpTime);
    fields.Add("_jumpHeight", _jumpHeight);
    fields.Add("_spawnDelay", _spawnDelay);
    fields.Add("_maxFrogs", _maxFrogs);
    fields.Add("_catchesForPrince", _catchesForPrince);
    fields.Add("_tapRadius", _tapRadius);
    fields.Add("_heroSprites", _heroSprites);
    fields.Add("_heroSize", _heroSize);
    fields.Add("_heartEffectTemplate", _heartEffectTemplate);
    fields.Add("_magicEffectTemplate", _magicEffectTemplate);
}

int UIFrogPrinceCelebration::SecretSlotsNeeded(std::string_view field) const
{
    return field == "_heroSprites" ? 2 * _catchesForPrince + 2 : MagicCelebration::SecretSlotsNeeded(field);
}

void UIFrogPrinceCelebration::OnStart()
{
    Require(_spots, "_spots");
    Require(_frogSprite, "_frogSprite");
    // With none allowed, SpawnWhenDue would never let a frog out and the game could not end.
    Require(_maxFrogs > 0, "_maxFrogs", "at least 1");
    RequireEffect(_splashEffectTemplate, "_splashEffectTemplate");
    RequireEffect(_heartEffectTemplate, "_heartEffectTemplate");
    RequireEffect(_magicEffectTemplate, "_magicEffectTemplate");

    _heroes = _heroSprites.empty() ? ItemSprites() : _heroSprites;
    // Shuffled once and then taken in order by Catch, so no hero repeats until the whole list has
    // been used.
    Random::Shuffle(_heroes);
    LayOutPond(MakeBackdrop("Background"));
}

void UIFrogPrinceCelebration::LayOutPond(const Rectangle& backdrop)
{
    const float width = backdrop.width * _pondWidth;
    // Either way the height follows the width. Without a picture, a _pondSize of 1600 by 800 on a
    // width of 1200 gives 1200 by 600.
    const Vec2 size = _pondSprite ? _pondSprite->SizeForWidth(width) : _pondSize * (width / _pondSize.x);
    _pondAt = backdrop.PointAt(_pondCenter);
    if (_pondSprite)
        Place(_pondSprite, Color::White, size, _pondAt, true);
    for (const Vec2& spot : _spots) {
        const Vec2 at = _pondAt + size * spot;
        UIPooledImage& pad = Place(_padSprite, Color::White, Vec2(1, 0.6f) * _padSize, at, true);
        pad.Image().SetPreserveAspect(false);
        // The resting place is kept beside the node because StirWater moves the node; seats and
        // splashes are reckoned from the fixed point.
        _pads.push_back({pad.Rect(), at});
    }
}

Vec2 UIFrogPrinceCelebration::SeatOn(int pad, float size) const
{
    // Takes the size of whoever sits there, as a hero and a frog differ and both must stand on the
    // leaf. On a pad of 250, a size of 200 puts the centre 90 - 20 = 70 above the pad's.
    return _pads[pad].At + Vec2(0, 0.45f * size - 0.08f * _padSize);
}

Vec2 UIFrogPrinceCelebration::WaterBeside(int pad) const
{
    const Vec2 at = _pads[pad].At;
    // Picks the side that faces the middle of the pond, so frogs on the outer pads do not land
    // beyond its edge.
    return at + Vec2(at.x < _pondAt.x ? 0.55f : -0.55f, -0.15f) * _padSize;
}

void UIFrogPrinceCelebration::Tick(float dt)
{
    if (!_done)
        SpawnWhenDue(dt);
    Ref<Node> latestSeated;
    for (Frog& frog : _frogs) {
        TickFrog(frog, dt);
        if (frog.State == State::Sitting && !_done)
            latestSeated = frog.Image->Rect();
    }
    // Waits until the loop is over, since erasing within it would upset the iteration. It must
    // happen before the next press, because FrogAt reads the image of the frogs it looks at.
    std::erase_if(_frogs, [](const Frog& frog) { return !frog.Image; });
    SetHint(latestSeated, false);
    StirWater(dt);
}

void UIFrogPrinceCelebration::SpawnWhenDue(float dt)
{
    _spawnTimer -= dt;
    // Heroes do not count towards the limit. While the pond is full the timer keeps running below
    // zero, so a new frog comes as soon as there is room.
    if (_spawnTimer > 0 || std::count_if(_frogs.begin(), _frogs.end(), std::mem_fn(&Frog::IsStillAFrog)) >= _maxFrogs)
        return;
    Spawn();
    _spawnTimer = Random::Range(_spawnDelay);
}

void UIFrogPrinceCelebration::Spawn()
{
    _freePads.clear();
    // A pad stays taken while its frog leaps away or its hero dances, until Tick removes the
    // entry.
    for (int pad = 0; pad < CountOf(_pads); ++pad)
        if (!AnyOf(_frogs, [pad](const Frog& frog) { return frog.Pad == pad; }))
            _freePads.push_back(pad);
    if (_freePads.empty())
        return;

    Frog frog;
    frog.Pad = _freePads[Random::Index(_freePads.size())];
    // One prince at a time, and only among frogs spawned after enough catches; those already on
    // the pads stay ordinary. If he leaps away uncaught, a later frog becomes the prince.
    frog.IsPrince = _caught >= _catchesForPrince && !AnyOf(_frogs, std::mem_fn(&Frog::IsPrince));
    frog.Begin(State::JumpIn, WaterBeside(frog.Pad), SeatOn(frog.Pad, _frogSize));
    frog.Image = Place(_frogSprite, Color::White, Vec2(_frogSize), frog.From);
    _frogs.push_back(frog);
    Splash(frog.From);
}

void UIFrogPrinceCelebration::TickFrog(Frog& frog, float dt)
{
    frog.Time += dt;
    if (frog.State == State::Hero)
        Dance(frog);
    else if (frog.State == State::Sitting)
        Sit(frog);
    else
        Leap(frog);
}

void UIFrogPrinceCelebration::Leap(Frog& frog)
{
    const bool comingOut = frog.State == State::JumpIn;
    const float progress = Clamp01(frog.Time / _jumpTime);
    const float scale = comingOut ? Lerp(0.5f, 1, progress) : Lerp(1, 0.5f, progress);
    frog.Image->Rect().SetPosition(Lerp(frog.From, frog.To, progress) + Vec2(0, _jumpHeight * Arch(progress)));
    frog.Image->Rect().SetScale(scale * Vec2(1, 1 + 0.15f * Arch(progress)));
    if (progress < 1)
        return;
    if (comingOut) {
        frog.Begin(State::Sitting, frog.To, frog.To);
        SoundService::Play(SoundService::Sound::Place);
    } else {
        Splash(frog.To);
        // Leaves the entry without an image, for Tick to remove.
        Free(frog.Image);
    }
}

void UIFrogPrinceCelebration::Sit(Frog& frog)
{
    // Cutting off the negative half of the wave gives a puff of about half a second and then a
    // pause as long.
    const float croak = std::max(0.f, std::sin(6 * frog.Time));
    frog.Image->Rect().SetScale({1 + 0.06f * croak, 1 - 0.04f * croak});
    // A child who has yet to learn the game gets all the time in the world.
    if (frog.Time >= _sitTime && !NeedsTapHint())
        frog.Begin(State::JumpOut, frog.To, WaterBeside(frog.Pad));
}

void UIFrogPrinceCelebration::Dance(Frog& hero)
{
    const Vec2 at = Lerp(hero.From, hero.To, hero.Time / 0.3f) + Vec2(0, 30 * std::abs(std::sin(7 * hero.Time)));
    // The prince stays on the stage to the end. For the others this runs from 0 to 1: at 1.45
    // seconds it is 0.5, which halves the size.
    const float gone = hero.IsPrince ? 0 : InverseLerp(HeroShrinksAt, HeroGoneAt, hero.Time);
    Node& node = hero.Image->Rect();
    node.SetPosition(at);
    node.SetRotation(6 * std::sin(5 * hero.Time));
    node.SetScale(BackOut(hero.Time / 0.35f) * (1 - gone));
    if (gone < 1)
        return;
    PlayEffect(_magicEffectTemplate, at, 0.8f * _heroSize);
    Sparkles().Spawn(at, 8, 0.3f * _heroSize, 120, 300, 200);
    Free(hero.Image);
}

auto UIFrogPrinceCelebration::FrogAt(Vec2 at) -> Frog*
{
    const auto positionOf = [](const Frog& frog) { return frog.Image->Rect().Position(); };
    // Leaves out the heroes, so a second press on a caught frog does not count it again.
    return _done ? nullptr : NearestThatIs(_frogs, std::mem_fn(&Frog::IsStillAFrog), positionOf, at, _tapRadius);
}

void UIFrogPrinceCelebration::OnPress(Vec2 at)
{
    if (Frog* frog = FrogAt(at))
        Catch(*frog);
}

void UIFrogPrinceCelebration::Catch(Frog& frog)
{
    Node& node = frog.Image->Rect();
    const Vec2 seat = SeatOn(frog.Pad, _heroSize);
    PlayEffect(_heartEffectTemplate, node.Position(), 1.4f * _frogSize);
    PlayEffect(_magicEffectTemplate, seat, _heroSize);
    Sparkles().Burst(seat, 10, 0.3f * _heroSize);
    SoundService::Play(SoundService::Sound::Pop);

    // Starts from wherever the frog is at the moment, so one caught away from its seat glides to
    // it in the first 0.3 seconds of the dance.
    frog.Begin(State::Hero, node.Position(), seat);
    if (!_heroes.empty())
        frog.Image->Image().SetSprite(_heroes[_heroIndex++ % _heroes.size()]);
    node.SetSize(Vec2(_heroSize));
    if (frog.IsPrince) {
        // Tick goes on moving the frogs that are left while the ending plays.
        _done = true;
        LaunchSpecial(seat);
        StartRoutine(FinishRoutine(1.8f, 1.2f));
    } else {
        ++_caught;
    }
}

void UIFrogPrinceCelebration::Splash(Vec2 at)
{
    PlayEffect(_splashEffectTemplate, at, 0.8f * _frogSize);
    UIPooledImage& ripple = Place(_rippleSprite, _rippleColor, Vec2(1, 0.4f) * _frogSize, at);
    // The ripple is drawn 1 by 0.4, flattened to lie on the water, which keeping the picture's
    // proportions would undo.
    ripple.Image().SetPreserveAspect(false);
    _ripples.push_back({ripple, RippleLife});
    SoundService::Play(SoundService::Sound::Click);
}

void UIFrogPrinceCelebration::StirWater(float dt)
{
    AgeFleeting(_ripples, dt, [this](Fleeting& ripple, float progress) {
        // Grows from 0.6 to twice its size as it fades out.
        ripple.Image->Rect().SetScale(0.6f + 1.4f * progress);
        ripple.Image->Image().SetColor(_rippleColor.Faded(1 - progress));
    });
    // Set from the fixed place each time, so the bobbing cannot add up to a drift. The 1.7 per pad
    // keeps neighbours out of step.
    for (int i = 0; i < CountOf(_pads); ++i)
        _pads[i].Leaf->SetPosition(_pads[i].At + Vec2(0, 4 * std::sin(1.7f * i + 1.2f * Time::Now())));
}
