/*
 * Hides pictures under a dark sheet with a round hole and lets the player find them by moving the
 * hole. OnStart lays out the things, the sheet and the rim, and MoveLens keeps the last two
 * together at _lens. Each Tick sends a thing to Lurk until it has been in view long enough, then
 * Find marks it, and from then on it goes to Rejoice. The find that completes the set launches the
 * reward and starts LiftDarkness, which in turn starts the finish.
 */
#include "celebrations/games/UISpyglassCelebration.h"

#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float BounceTime = 0.9f;
constexpr float LiftTime = 0.8f;

float Bob(float phase)
{
    return 6 * std::sin(1.5f * Time::Now() + phase);
}

} // namespace

void UISpyglassCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_thingSprites", _thingSprites);
    fields.Add("_thingCount", _thingCount);
    fields.Add("_thingSize", _thingSize);
    fields.Add("_area", _area);
    fields.Add("_findTime", _findTime);
    fields.Add("_foundEffectTemplate", _foundEffectTemplate);
    fields.Add("_lensRadius", _lensRadius);
    fields.Add("_holeSprite", _holeSprite);
    fields.Add("_holeFraction", _holeFraction);
    fields.Add("_shadeColor", _shadeColor);
    fields.Add("_rimSprite", _rimSprite);
    fields.Add("_rimScale", _rimScale);
}

int UISpyglassCelebration::SecretSlotsNeeded(std::string_view field) const
{
    return field == "_thingSprites" ? 2 * _thingCount : MagicCelebration::SecretSlotsNeeded(field);
}

void UISpyglassCelebration::OnStart()
{
    Require(_thingSprites, "_thingSprites");
    Require(_thingCount > 0, "_thingCount", "at least 1");
    RequireEffect(_foundEffectTemplate, "_foundEffectTemplate");
    Require(_holeSprite, "_holeSprite");
    Require(_holeFraction > 0, "_holeFraction", "more than 0");

    MakeBackdrop("Beach");
    // The things are placed before the darkness so that it covers them. Find later lifts them
    // above it one by one.
    HideThings();
    _lens = Size() / 2.f;
    // The picture is scaled until its hole fits the lens: 2 * 210 / 0.09375 makes it 4480 wide,
    // with the rest as darkness around the hole.
    _hole = Place(_holeSprite, _shadeColor, Vec2(2 * _lensRadius / _holeFraction), _lens, true);
    _rim = Place(_rimSprite, Color::White, Vec2(2 * _lensRadius * _rimScale), _lens, true);
    _hintAnchor = MakeAnchor(_lens);
    SetHint(_hintAnchor, true);
}

// From left to right, by turns high and low.
void UISpyglassCelebration::HideThings()
{
    Sprites pictures = _thingSprites;
    Random::Shuffle(pictures);
    // With fewer pictures than _thingCount, fewer things are hidden, so that no entry of the list
    // is used twice.
    const int count = std::min(_thingCount, CountOf(pictures));
    bool high = Random::Chance(0.5f);
    for (int i = 0; i < count; ++i, high = !high) {
        // Each thing keeps to the middle half of its own column. Of four, the first lies between
        // 0.0625 and 0.1875 and the second between 0.3125 and 0.4375.
        const float x = (i + 0.5f + Random::Range(-0.25f, 0.25f)) / count;
        const float y = high ? Random::Range(0.55f, 1) : Random::Range(0, 0.45f);
        Thing& thing = _things.emplace_back();
        thing.Position = ClearOfHud(InArea({x, y}), 0.4f * _thingSize);
        thing.Image = Place(pictures[i], Color::White, Vec2(_thingSize), thing.Position, true);
        thing.Phase = Random::Range(0, 6);
    }
}

void UISpyglassCelebration::MoveLens(Vec2 at)
{
    _lens = at;
    _hole->Rect().SetPosition(at);
    _rim->Rect().SetPosition(at);
}

void UISpyglassCelebration::Tick(float dt)
{
    for (Thing& thing : _things) {
        if (thing.Found)
            Rejoice(thing, dt);
        else
            Lurk(thing, dt);
    }
    // The hand sweeps the beach in a figure of eight.
    const float t = Time::Now();
    _hintAnchor->SetPosition(InArea({0.5f + 0.4f * std::sin(0.9f * t), 0.5f + 0.45f * std::sin(1.8f * t)}));
}

void UISpyglassCelebration::Lurk(Thing& thing, float dt)
{
    // Touched() keeps a thing that happens to lie under the lens at the start from being found
    // unaided. The limit is 157.5 for a radius of 210, so a thing at the very rim does not count.
    const bool inView = Touched() && Distance(thing.Position, _lens) < 0.75f * _lensRadius;
    // Time out of view is taken off again: 0.2 seconds in view and 0.1 out leave 0.1, so 0.15 more
    // are needed to reach 0.25.
    thing.Seen = std::max(0.f, thing.Seen + (inView ? dt : -dt));
    thing.Image->Rect().SetPosition(thing.Position + Vec2(0, Bob(thing.Phase)));
    if (inView && thing.Seen >= _findTime)
        Find(thing);
}

void UISpyglassCelebration::Rejoice(Thing& thing, float dt)
{
    thing.FoundAge += dt;
    // Hops of up to 40 that shrink evenly, to at most 20 after 0.45 seconds and to none at
    // BounceTime, where the bobbing alone goes on without a jump.
    const float bounce = 40 * Clamp01(1 - thing.FoundAge / BounceTime) * std::abs(std::sin(10 * thing.FoundAge));
    thing.Image->Rect().SetPosition(thing.Position + Vec2(0, bounce + Bob(thing.Phase)));
    thing.Image->Rect().SetRotation((thing.FoundAge < 1.2f ? 10 : 3) * std::sin(4 * Time::Now() + thing.Phase));
}

void UISpyglassCelebration::Find(Thing& thing)
{
    // Set first, because the test for the last find below includes this thing.
    thing.Found = true;
    BringToFront(thing.Image->Rect());
    // The rim has to follow the picture to the front, or the found thing would cover it.
    BringToFront(_rim->Rect());
    PlayEffect(_foundEffectTemplate, thing.Position, _thingSize);
    Sparkles().Burst(thing.Position, 8, 0.3f * _thingSize);
    SoundService::Play(SoundService::Sound::Place);
    if (!AllOf(_things, std::mem_fn(&Thing::Found)))
        return;
    SetHint(nullptr, false);
    LaunchSpecial(thing.Position);
    StartRoutine(LiftDarkness());
}

Routine UISpyglassCelebration::LiftDarkness()
{
    for (float time = 0; time < LiftTime; time += Time::Delta()) {
        const float shade = 1 - time / LiftTime;
        // Faded from the original colour each time, so the steps do not add up.
        _hole->Image().SetColor(_shadeColor.Faded(shade));
        _rim->Image().SetAlpha(shade);
        co_await NextFrame();
    }
    // The loop ends before it draws a shade of 0, so a faint rest would stay without this.
    _hole->Image().SetEnabled(false);
    _rim->Image().SetEnabled(false);
    StartRoutine(FinishRoutine(1, 1.2f));
}
