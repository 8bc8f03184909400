/*
 * Runs a game in which ingredients are dragged or tapped into a cauldron until none is left. Each
 * ingredient is a small state machine: the press handlers set Dragged, Flying or Returning, and
 * Tick carries the movement on from there. FlyIntoBrew ends a flight by calling Splash, which
 * counts the ingredient, changes the brew's colour and, after the last one, launches the reward
 * and the finish. Simmer, Twinkle and LeadHint run every tick beside this and read the same
 * ingredients and count.
 */
#include "celebrations/games/UICauldronCelebration.h"

#include "celebrations/Choosing.h"
#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float FlightTime = 0.45f;
constexpr float BlendTime = 0.4f;
constexpr float BubbleLife = 0.9f;
constexpr float FountainTime = 1.4f;

} // namespace

void UICauldronCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_cauldronSprite", _cauldronSprite);
    fields.Add("_cauldronSize", _cauldronSize);
    fields.Add("_cauldronAt", _cauldronAt);
    fields.Add("_mouthOffset", _mouthOffset);
    fields.Add("_brewWidth", _brewWidth);
    fields.Add("_brewSprite", _brewSprite);
    fields.Add("_brewColors", _brewColors);
    fields.Add("_bubbleSprite", _bubbleSprite);
    fields.Add("_splashEffectTemplate", _splashEffectTemplate);
    fields.Add("_splashRise", _splashRise);
    fields.Add("_ingredientSprites", _ingredientSprites);
    fields.Add("_ingredientSize", _ingredientSize);
    fields.Add("_twinkleColor", _twinkleColor);
    fields.Add("_twinkleInterval", _twinkleInterval);
    fields.Add("_spots", _spots);
    fields.Add("_grabRadius", _grabRadius);
    fields.Add("_dropRadius", _dropRadius);
    fields.Add("_tapSlop", _tapSlop);
}

int UICauldronCelebration::SecretSlotsNeeded(std::string_view field) const
{
    // The answer for ingredients is twice the number of spots, 10 for the five default ones, while
    // SetOutIngredients places at most one picture per spot.
    return field == "_ingredientSprites" ? 2 * CountOf(_spots) : MagicCelebration::SecretSlotsNeeded(field);
}

void UICauldronCelebration::OnStart()
{
    Require(_cauldronSprite, "_cauldronSprite");
    // SetOutCauldron takes the first colour and Splash divides by the number of colours, so the
    // list must not be empty.
    Require(_brewColors, "_brewColors");
    RequireEffect(_splashEffectTemplate, "_splashEffectTemplate");
    Require(_ingredientSprites, "_ingredientSprites");
    Require(_spots, "_spots");

    _twinkles = &MakeSparkles(_twinkleColor);
    MakeBackdrop("Forest");
    SetOutCauldron();
    SetOutIngredients();
    // The hint follows this anchor rather than an ingredient, so LeadHint can move it along the
    // whole way to the cauldron.
    _hintAnchor = MakeAnchor(_ingredients.front().Home);
    SetHint(_hintAnchor, true);
}

void UICauldronCelebration::SetOutCauldron()
{
    Place(_cauldronSprite, Color::White, Vec2(_cauldronSize), OnStage(_cauldronAt), true);
    _brewFrom = _brewTo = _brewColors.front();
    // With the default sizes the brew is 460 * 0.7 = 322 wide and 0.18 times that, about 58, high.
    // Keeping the sprite's own aspect would undo this flat shape.
    _brew = Place(_brewSprite, _brewTo, Vec2(1, 0.18f) * _cauldronSize * _brewWidth, Mouth(), true);
    _brew->Image().SetPreserveAspect(false);
}

void UICauldronCelebration::SetOutIngredients()
{
    Sprites pictures = _ingredientSprites;
    // The shuffle works on a copy, which leaves the field's own order alone.
    Random::Shuffle(pictures);
    for (std::size_t i = 0; i < std::min(_spots.size(), pictures.size()); ++i) {
        // _dragged points into this vector, so ingredients must not be added or removed once play
        // has begun. If there are fewer pictures than spots, the last spots stay empty and IsFull
        // counts just the ingredients placed.
        Ingredient& ingredient = _ingredients.emplace_back();
        ingredient.Home = OnStage(_spots[i]);
        ingredient.Image = Place(pictures[i], Color::White, Vec2(_ingredientSize), ingredient.Home);
        ingredient.Phase = Random::Range(0, 6);
    }
}

auto UICauldronCelebration::IngredientAt(Vec2 at) -> Ingredient*
{
    // An ingredient on its way home can be caught again, but one that is flying or gone cannot.
    // Each therefore flies at most once, which is why FlyTime is not reset anywhere.
    return NearestThatIs(
        _ingredients, [](const Ingredient& one) { return one.IsIdle() || one.State == State::Returning; },
        [](const Ingredient& one) { return one.Image->Rect().Position(); }, at, _grabRadius);
}

void UICauldronCelebration::OnPress(Vec2 at)
{
    // A press that arrives before the last release sends the held ingredient home. It is Returning
    // by the time of the search below, so the same press may pick it up again.
    if (_dragged)
        _dragged->State = State::Returning;
    _dragged = IngredientAt(at);
    if (!_dragged)
        return;
    _dragged->State = State::Dragged;
    BringToFront(_dragged->Image->Rect());
    _pressAt = at;
    _moved = 0;
    SoundService::Play(SoundService::Sound::Click);
}

void UICauldronCelebration::OnMove(Vec2 at)
{
    if (!_dragged)
        return;
    // The greatest distance is kept, not the latest, so a long drag that ends where it began is
    // not taken for a tap.
    _moved = std::max(_moved, Distance(at, _pressAt));
    _dragged->Image->Rect().SetPosition(at);
}

void UICauldronCelebration::OnRelease(Vec2)
{
    Ingredient* ingredient = std::exchange(_dragged, nullptr);
    if (!ingredient)
        return;
    ingredient->FlyFrom = ingredient->Image->Rect().Position();
    // A press that moved 20 is under the default slop of 30 and sends the ingredient in from
    // anywhere. One that moved 200 and ended 300 from the mouth is beyond the drop radius of 260,
    // so it goes home.
    const bool goesIn = _moved < _tapSlop || Distance(ingredient->FlyFrom, Mouth()) <= _dropRadius;
    ingredient->State = goesIn ? State::Flying : State::Returning;
}

void UICauldronCelebration::Tick(float dt)
{
    for (Ingredient& ingredient : _ingredients)
        MoveIngredient(ingredient, dt);
    Simmer(dt);
    Twinkle(dt);
    LeadHint();
    // IsFull stays true after the last splash, so the timer is what ends the fountain.
    if (IsFull() && _fountain < FountainTime) {
        _fountain += dt;
        Sparkles().Spawn(Mouth(), 2, _cauldronSize * 0.15f, 200, 500, 500);
    }
}

void UICauldronCelebration::MoveIngredient(Ingredient& ingredient, float dt)
{
    if (ingredient.IsIdle()) {
        const float t = Time::Now();
        Node& node = ingredient.Image->Rect();
        // The random phase keeps the ingredients from bobbing in step, and the three different
        // rates keep one ingredient's motions from lining up.
        node.SetPosition(ingredient.Home + Vec2(0, 14 * std::sin(2 * t + ingredient.Phase)));
        node.SetRotation(9 * std::sin(1.5f * t + ingredient.Phase));
        node.SetScale(1 + 0.05f * std::sin(3 * t + ingredient.Phase));
    } else if (ingredient.State == State::Returning) {
        Node& node = ingredient.Image->Rect();
        node.SetPosition(Chase(node.Position(), ingredient.Home, 10, dt));
        // Within 2 units counts as home, and the bobbing takes over.
        if (Distance(node.Position(), ingredient.Home) < 2)
            ingredient.State = State::Idle;
    } else if (ingredient.State == State::Flying) {
        FlyIntoBrew(ingredient, dt);
    }
}

void UICauldronCelebration::FlyIntoBrew(Ingredient& ingredient, float dt)
{
    // FlyTime is a share of the flight, not seconds: a step of 0.045 s adds 0.1.
    ingredient.FlyTime += dt / FlightTime;
    const float progress = Clamp01(ingredient.FlyTime);
    Node& node = ingredient.Image->Rect();
    node.SetPosition(Toss(ingredient.FlyFrom, Mouth(), 260, progress));
    node.SetScale(1 - 0.6f * EaseIn(progress));
    node.SetRotation(progress * 360);
    if (progress < 1)
        return;
    // The entry stays in the vector as Gone, because IsFull compares with the vector's size. The
    // state also keeps the other methods from using the freed image.
    ingredient.State = State::Gone;
    Free(ingredient.Image);
    Splash();
}

void UICauldronCelebration::Splash()
{
    ++_added;
    // Blending starts from the colour shown now, so a splash during an earlier blend causes no
    // jump.
    _brewFrom = _brew->Image().GetColor();
    // The colours wrap round: with five, the first ingredient gives index 1 and the fifth gives
    // index 0 again.
    _brewTo = _brewColors[_added % _brewColors.size()];
    _brewBlend = 0;
    PlayEffect(_splashEffectTemplate, Mouth() + Vec2(0, _cauldronSize * _splashRise), _cauldronSize * 0.6f, _brewTo);
    Sparkles().Spawn(Mouth(), 6, _cauldronSize * 0.15f, 150, 300, 200);
    SoundService::Play(SoundService::Sound::Place);
    for (int i = 0; i < 4; ++i)
        AddBubble();
    // The count must be raised before this test. It holds for one splash alone, the last, so the
    // reward is launched once.
    if (IsFull()) {
        LaunchSpecial(Mouth());
        StartRoutine(FinishRoutine(1.6f, 1.2f));
    }
}

void UICauldronCelebration::Simmer(float dt)
{
    const float t = Time::Now();
    _brewBlend = MoveTowards(_brewBlend, 1, dt / BlendTime);
    const Color color = Lerp(_brewFrom, _brewTo, _brewBlend);
    _brew->Image().SetColor(color);
    _brew->Rect().SetScale({1 + 0.02f * std::sin(3 * t), 1 + 0.08f * std::sin(4.3f * t)});

    if (Every(IsFull() ? 0.08f : 0.3f, _bubbleTimer, dt))
        AddBubble();
    AgeFleeting(_bubbles, dt, [&](Fleeting& bubble, float progress) {
        bubble.Image->Rect().Move(bubble.Velocity * dt);
        bubble.Image->Rect().SetScale(0.6f + 0.6f * progress);
        bubble.Image->Image().SetColor(Lerp(color, Color::White, 0.4f).WithAlpha(1 - EaseIn(progress)));
    });
}

void UICauldronCelebration::AddBubble()
{
    const Vec2 size(Random::Range(30, 60));
    // By default bubbles start up to 0.35 * 322 = 112.7 to either side, inside the brew's half
    // width of 161.
    const Vec2 at = Mouth() + Vec2(Random::Range(-0.35f, 0.35f) * _cauldronSize * _brewWidth, 0);
    _bubbles.push_back({Place(_bubbleSprite, Color::White, size, at), BubbleLife, {0, 140}});
}

void UICauldronCelebration::Twinkle(float dt)
{
    if (!Every(_twinkleInterval, _twinkleTimer, dt))
        return;
    if (const Ingredient* waiting = AnyThatIs(_ingredients, std::mem_fn(&Ingredient::IsIdle)))
        _twinkles->Spawn(waiting->Image->Rect().Position(), 2, _ingredientSize * 0.45f, 30, 90, 40);
}

// The hand rests on an ingredient, drags it to the cauldron and waits there.
void UICauldronCelebration::LeadHint()
{
    if (const Ingredient* waiting = FindIf(_ingredients, std::mem_fn(&Ingredient::IsIdle))) {
        // Each 1.8 s cycle rests on the ingredient until 0.35 s, travels until 1.3 s and then
        // waits at the mouth. At 0.825 s the hand is halfway. With no idle ingredient left the
        // anchor stays where it was.
        const float way = SmoothStep(InverseLerp(0.35f, 1.3f, Repeat(Time::Now(), 1.8f)));
        _hintAnchor->SetPosition(Lerp(waiting->Home, Mouth(), way));
    }
}
