/*
 * Turns rubs on a lamp into a genie that brings the reward. Presses and strokes both end in Rub,
 * which counts them and starts GenieRoutine on the last one. The routine decides what happens
 * when, while Tick does the moving: lamp, glow, genie and smoke are all driven from a few values
 * such as _wobble, _rubs and _genieGrow. The routine therefore waits for _genieGrow, which only
 * Tick advances.
 */
#include "celebrations/games/UIGenieLampCelebration.h"

#include "core/sound/SoundService.h"
#include "engine/base/Easing.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float LampFadeTime = 0.35f;
constexpr float GenieGrowTime = 0.7f;

} // namespace

void UIGenieLampCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_lampSprite", _lampSprite);
    fields.Add("_lampSize", _lampSize);
    fields.Add("_groundY", _groundY);
    fields.Add("_lampX", _lampX);
    fields.Add("_spout", _spout);
    fields.Add("_rubCount", _rubCount);
    fields.Add("_rubDistance", _rubDistance);
    fields.Add("_glowSprite", _glowSprite);
    fields.Add("_glowColor", _glowColor);
    fields.Add("_smokeSprite", _smokeSprite);
    fields.Add("_smokeColor", _smokeColor);
    fields.Add("_smokeSize", _smokeSize);
    fields.Add("_genieSprite", _genieSprite);
    fields.Add("_genieSize", _genieSize);
    fields.Add("_genieLamp", _genieLamp);
    fields.Add("_genieStar", _genieStar);
    fields.Add("_magicEffectTemplate", _magicEffectTemplate);
}

void UIGenieLampCelebration::OnStart()
{
    Require(_lampSprite, "_lampSprite");
    Require(_genieSprite, "_genieSprite");
    RequireEffect(_magicEffectTemplate, "_magicEffectTemplate");
    // The glow divides by this count, and with 0 Rub would turn back every time, so the genie
    // could never come.
    Require(_rubCount > 0, "_rubCount", "at least 1");

    MakeBackdrop("Hall");
    _glow = MakeImage("Glow", _glowSprite, _glowColor.WithAlpha(0), Vec2(1.6f * _lampSize), LampCenter());
    _lamp = MakeImage("Lamp", _lampSprite, Color::White, LampSize(), LampFoot());
    // The lamp rocks and swells about the middle of its foot.
    _lamp->GetNode().SetPivot({0.5f, 0});
    _genie =
        MakeImage("Genie", _genieSprite, Color::White, _genieSprite->SizeForHeight(_genieSize), LampCenter()).GetNode();
    // The genie grows out of this point of its picture, which is placed on the lamp's centre.
    _genie->SetPivot(_genieLamp);
    _genie->SetScale(0);
    _genie->SetActive(false);
    SetHint(MakeAnchor(LampCenter()), false);
}

// The box is a little larger than the lamp, 1.1 times its width and 1.3 times its height, so near
// misses count.
bool UIGenieLampCelebration::OnLamp(Vec2 at) const
{
    const Vec2 offset = at - LampCenter();
    return std::abs(offset.x) < 0.55f * LampSize().x && std::abs(offset.y) < 0.65f * LampSize().y;
}

// A press on the lamp is a whole rub, so tapping works as well as stroking. The finger's place is
// noted even off the lamp, since the next move is measured from it.
void UIGenieLampCelebration::OnPress(Vec2 at)
{
    _finger = at;
    if (OnLamp(at))
        Rub();
}

void UIGenieLampCelebration::OnMove(Vec2 at)
{
    const Vec2 from = std::exchange(_finger, at);
    if (!OnLamp(at))
        return;
    MarkHit();
    // A stroke counts by its length, as long as it ends on the lamp. The sum survives leaving the
    // lamp or lifting the finger.
    _rubbed += Distance(from, at);
    if (_rubbed >= _rubDistance) {
        // Anything beyond the needed distance is dropped, so one long move gives a single rub.
        _rubbed = 0;
        Rub();
    }
}

void UIGenieLampCelebration::Rub()
{
    // Rubs after the last are ignored, which keeps GenieRoutine from starting twice.
    if (_rubs >= _rubCount)
        return;
    ++_rubs;
    _wobble = 1;
    SoundService::Play(SoundService::Sound::Click);
    Sparkles().Spawn(LampCenter(), 6, 0.3f * _lampSize, 120, 260, -60);
    // Smoke thickens with each rub: the first gives 2 puffs at 0.85 of the size, the third 4 puffs
    // at 1.15.
    for (int i = 0; i <= _rubs; ++i)
        SpawnPuff(Spout(), _smokeSize * (0.7f + 0.15f * _rubs));
    if (_rubs == _rubCount)
        StartRoutine(GenieRoutine());
}

void UIGenieLampCelebration::SpawnPuff(Vec2 at, float size)
{
    const Vec2 velocity{Random::Range(-50, 30), Random::Range(110, 200)};
    _puffs.push_back({Place(_smokeSprite, _smokeColor, Vec2(size), at), Random::Range(1.1f, 1.6f), velocity});
}

Routine UIGenieLampCelebration::GenieRoutine()
{
    SetHint(nullptr, false);
    BurstIntoSmoke();
    // Tick grows the genie only while it is active, so without this the wait below would never
    // end. It grows while the lamp fades: the fade takes 0.35 of the 0.7 seconds.
    _genie->SetActive(true);
    co_await FadeLamp();
    while (_genieGrow < 1)
        co_await NextFrame();
    Sparkles().Spawn(StarPoint(), 12, 60, 160, 320, -40);
    LaunchSpecial(StarPoint());
    _released = true;
    StartRoutine(FinishRoutine(1.4f, 1.2f));
}

void UIGenieLampCelebration::BurstIntoSmoke()
{
    SoundService::Play(SoundService::Sound::Pop);
    PlayEffect(_magicEffectTemplate, LampCenter(), 1.3f * _lampSize);
    for (int i = 0; i < 10; ++i) {
        const Vec2 at = LampCenter() + 0.35f * _lampSize * Random::InsideUnitCircle();
        SpawnPuff(at, _smokeSize * Random::Range(1.4f, 2.1f));
    }
}

Routine UIGenieLampCelebration::FadeLamp()
{
    for (float time = Time::Delta(); time < LampFadeTime; time += Time::Delta()) {
        _lamp->SetAlpha(1 - time / LampFadeTime);
        co_await NextFrame();
    }
    // The loop stops before alpha gets to 0, so the lamp is switched off here.
    _lamp->GetNode().SetActive(false);
}

void UIGenieLampCelebration::Tick(float dt)
{
    WobbleAndGlow(dt);
    if (_genie->IsActive())
        GrowGenie(dt);
    DriftSmoke(dt);
}

void UIGenieLampCelebration::WobbleAndGlow(float dt)
{
    _wobble = MoveTowards(_wobble, 0, 2.2f * dt);
    // _wobble is both the strength and the clock of the swing. It falls from 1 to 0 in about 0.45
    // seconds, so the lamp swings less and less and comes to rest upright.
    _lamp->GetNode().SetRotation(9 * _wobble * std::sin(22 * _wobble));
    _lamp->GetNode().SetScale(1 + 0.06f * _wobble);

    const float shine = static_cast<float>(_rubs) / _rubCount;
    // The glow is near its full strength before the last rub: with 3 of 4 done the first factor is
    // 0.975. The second makes it pulse between 0.7 and 1.
    _glow->SetAlpha(Clamp01(1.3f * shine) * (0.85f + 0.15f * std::sin(4 * Time::Now())));
    _glow->GetNode().SetScale(0.8f + 0.7f * shine);
}

void UIGenieLampCelebration::GrowGenie(float dt)
{
    _genieGrow = MoveTowards(_genieGrow, 1, dt / GenieGrowTime);
    _genie->SetScale(BackOut(_genieGrow));
    // The genie holds still until the reward is out, then sways by up to 4 degrees.
    _genie->SetRotation(_released ? 4 * std::sin(2.2f * Time::Now()) : 0);
}

void UIGenieLampCelebration::DriftSmoke(float dt)
{
    AgeFleeting(_puffs, dt, [&](Fleeting& puff, float progress) {
        // Puffs slow down as they rise, losing about 1.3 percent of their speed per frame at 60
        // frames a second.
        puff.Velocity *= 1 - 0.8f * dt;
        Node& node = puff.Image->Rect();
        node.Move(puff.Velocity * dt);
        node.SetScale(0.5f + 0.9f * progress);
        node.SetRotation(40 * puff.Age);
        puff.Image->Image().SetColor(_smokeColor.Faded(Arch(progress)));
    });
}
