/*
 * Taps drive an egg up to its hatching, and time drives everything after it. Whether Shell is set
 * decides which half an egg is in: Tick rocks whole eggs and lets the dragons of the others hop.
 * OnPress cracks or hatches the nearest whole egg, Hop sets off the yawn at a fixed age, and the
 * yawn leaves a ring that RaiseRing lifts and frees. When every dragon has yawned and every ring
 * is gone, Tick starts the finish once.
 */
#include "celebrations/games/UIDragonEggCelebration.h"

#include "celebrations/Choosing.h"
#include "core/sound/SoundService.h"
#include "engine/base/Easing.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float TapRadius = 0.6f; // in egg sizes
constexpr float GrowTime = 0.45f;
constexpr float YawnAt = 0.7f;
constexpr float RingLife = 1.6f;

} // namespace

void UIDragonEggCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_nestSprite", _nestSprite);
    fields.Add("_eggSprite", _eggSprite);
    fields.Add("_crackSprites", _crackSprites);
    fields.Add("_eggSize", _eggSize);
    fields.Add("_spots", _spots);
    fields.Add("_eggColors", _eggColors);
    fields.Add("_shellEffectTemplate", _shellEffectTemplate);
    fields.Add("_dragonSprite", _dragonSprite);
    fields.Add("_hatchlingSprites", _hatchlingSprites);
    fields.Add("_dragonSize", _dragonSize);
    fields.Add("_smokeRingSprite", _smokeRingSprite);
    fields.Add("_headOffset", _headOffset);
    fields.Add("_smokeColor", _smokeColor);
}

int UIDragonEggCelebration::SecretSlotsNeeded(std::string_view field) const
{
    // Two pictures for each egg, so three spots ask for six and the shuffle in OnStart has some to
    // choose from.
    return field == "_hatchlingSprites" ? 2 * CountOf(_spots) : MagicCelebration::SecretSlotsNeeded(field);
}

void UIDragonEggCelebration::OnStart()
{
    Require(_spots, "_spots");
    Require(_eggColors, "_eggColors");
    Require(_eggSprite, "_eggSprite");
    Require(_crackSprites, "_crackSprites");
    RequireEffect(_shellEffectTemplate, "_shellEffectTemplate");
    // Hatch falls back on the one dragon picture only when there are no hatchlings, so only then
    // is it required.
    if (_hatchlingSprites.empty())
        Require(_dragonSprite, "_dragonSprite");

    // Copies are shuffled, so the configured lists keep their order.
    _hatchlings = _hatchlingSprites;
    Random::Shuffle(_hatchlings);
    std::vector<Color> colors = _eggColors;
    Random::Shuffle(colors);
    // Colours repeat when they run out: with five of them, the sixth egg takes index 5 % 5 = 0
    // again.
    for (const Vec2& spot : _spots)
        LayEgg(OnStage(spot), colors[_eggs.size() % colors.size()]);
    MakeBackdrop("Cave");
    SetHint(_eggs.front().Shell->Rect(), false);
}

// The nest goes behind everything placed so far, so it can't cover a neighbouring egg. The crack
// picture lies over the shell but stays disabled until the first tap.
void UIDragonEggCelebration::LayEgg(Vec2 at, Color color)
{
    const Vec2 nestAt = at - Vec2(0, 0.42f * _eggSize);
    Place(_nestSprite, Color::White, Vec2(1.5f * _eggSize), nestAt, true).Rect().SetAsFirstSibling();
    Egg& egg = _eggs.emplace_back();
    egg.Index = CountOf(_eggs) - 1;
    egg.Color = color;
    egg.Position = at;
    egg.Shell = Place(_eggSprite, color, Vec2(_eggSize), at);
    egg.Cracks = Place(_crackSprites.front(), Color::White, Vec2(_eggSize), at);
    egg.Cracks->Image().SetEnabled(false);
}

// Hatched eggs are passed over, so a tap on a dragon does nothing. An egg of 260 can be tapped up
// to 156 units from its centre.
auto UIDragonEggCelebration::EggAt(Vec2 at) -> Egg*
{
    return NearestThatIs(_eggs, std::mem_fn(&Egg::IsWhole), std::mem_fn(&Egg::Position), at, TapRadius * _eggSize);
}

auto UIDragonEggCelebration::FirstWholeEgg() -> Egg*
{
    return FindIf(_eggs, std::mem_fn(&Egg::IsWhole));
}

void UIDragonEggCelebration::OnPress(Vec2 at)
{
    Egg* egg = EggAt(at);
    if (!egg)
        return;
    egg->Wobble = 0;
    Sparkles().Burst(egg->Position + Vec2(0, 0.3f * _eggSize), 3, 0.2f * _eggSize);
    // With two crack pictures, the first two taps show pictures 0 and 1, and the third finds Taps
    // at 2 and hatches the egg.
    if (egg->Taps < CountOf(_crackSprites)) {
        egg->Cracks->Image().ShowSprite(_crackSprites[egg->Taps++]);
        SoundService::Play(SoundService::Sound::Click);
    } else {
        Hatch(*egg);
    }
    // Looked up after a possible hatching, so the hint moves on from an egg that has just lost its
    // shell, and goes away after the last one.
    const Egg* next = FirstWholeEgg();
    SetHint(next ? &next->Shell->Rect() : nullptr, false);
}

void UIDragonEggCelebration::Hatch(Egg& egg)
{
    PlayEffect(_shellEffectTemplate, egg.Position, _eggSize, egg.Color);
    Sparkles().Burst(egg.Position, 8, 0.3f * _eggSize);
    SoundService::Play(SoundService::Sound::Pop);
    Free(egg.Shell);
    Free(egg.Cracks);
    // The shell must be freed before this, or the search would find this very egg and none would
    // ever be special.
    egg.IsSpecial = !FirstWholeEgg();

    // Lifts the centre so that the larger dragon stands where the egg stood. For sizes 320 and 260
    // that is 160 - 117 = 43 units, which leaves the dragon's lower edge 0.45 egg sizes below the
    // old centre.
    egg.Position.y += 0.5f * _dragonSize - 0.45f * _eggSize;
    const bool plain = _hatchlings.empty();
    const Ref<Sprite> picture = plain ? _dragonSprite : _hatchlings[egg.Index % _hatchlings.size()];
    egg.Dragon = Place(picture, plain ? egg.Color : Color::White, Vec2(_dragonSize), egg.Position);
    egg.Dragon->Rect().SetScale(0);
}

void UIDragonEggCelebration::Tick(float dt)
{
    for (Egg& egg : _eggs) {
        if (egg.IsWhole())
            Rock(egg, dt);
        else
            Hop(egg, dt);
    }
    // A missing ring alone isn't enough, because there is none before the yawn either. With the
    // present times a dragon settles about 2.3 seconds after hatching.
    const auto hasSettled = [](const Egg& egg) { return egg.DragonAge >= YawnAt && !egg.Ring; };
    if (!_finishing && AllOf(_eggs, hasSettled)) {
        _finishing = true;
        StartRoutine(FinishRoutine(0.6f, 1.2f));
    }
}

// A tap adds a fast shake and a squash to the slow sway, and both die away. Width is 2 - height,
// so an egg pressed to 0.92 bulges to 1.08. By 1.2 seconds the shake is below 0.04 degrees, so
// ending it there shows no jump.
void UIDragonEggCelebration::Rock(Egg& egg, float dt)
{
    float angle = 2 * std::sin(1.7f * egg.Index + 2 * Time::Now());
    float height = 1;
    if (egg.Wobble >= 0) {
        egg.Wobble += dt;
        angle += 14 * std::exp(-5 * egg.Wobble) * std::sin(28 * egg.Wobble);
        height -= 0.08f * std::exp(-10 * egg.Wobble);
        if (egg.Wobble > 1.2f)
            egg.Wobble = Egg::Still;
    }
    for (Node* node : {&egg.Shell->Rect(), &egg.Cracks->Rect()}) {
        node->SetRotation(angle);
        node->SetScale({2 - height, height});
    }
}

void UIDragonEggCelebration::Hop(Egg& egg, float dt)
{
    // Comparing the age before and after the step makes the dragon yawn exactly once, however long
    // a frame takes.
    const bool hadYawned = egg.DragonAge >= YawnAt;
    egg.DragonAge += dt;
    const float stretch = Arch(InverseLerp(0.4f, 0.9f, egg.DragonAge));
    Node& dragon = egg.Dragon->Rect();
    dragon.SetScale(BackOut(egg.DragonAge / GrowTime) * Vec2(1 - 0.05f * stretch, 1 + 0.1f * stretch));
    dragon.SetPosition(egg.Position + Vec2(0, 8 * std::abs(std::sin(2.4f * Time::Now() + egg.Index))));
    if (!hadYawned && egg.DragonAge >= YawnAt)
        Yawn(egg);
    if (egg.Ring)
        RaiseRing(egg, dt);
}

void UIDragonEggCelebration::Yawn(Egg& egg)
{
    egg.Ring = Place(_smokeRingSprite, _smokeColor, Vec2(0.3f * _dragonSize), HeadOf(egg));
    SoundService::Play(SoundService::Sound::Place);
    if (egg.IsSpecial)
        LaunchSpecial(HeadOf(egg));
}

// The ring starts from the resting place of the head, so it doesn't bob with the dragon. Halfway
// through its life it is 110 units up and 1.6 times its size.
void UIDragonEggCelebration::RaiseRing(Egg& egg, float dt)
{
    egg.RingAge += dt;
    const float progress = egg.RingAge / RingLife;
    if (progress >= 1) {
        Free(egg.Ring);
        return;
    }
    egg.Ring->Rect().SetPosition(HeadOf(egg) + Vec2(12 * std::sin(5 * progress), 220 * progress));
    egg.Ring->Rect().SetScale(1 + 1.2f * progress);
    egg.Ring->Image().SetColor(_smokeColor.Faded(1 - EaseIn(progress)));
}
