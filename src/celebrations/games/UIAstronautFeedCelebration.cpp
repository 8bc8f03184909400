/*
 * Runs a feeding game in which Tick moves each tube by its state: it follows the finger while
 * _held points to it, drifts while free and shrinks into the mouth after the bite. OnStart fills
 * _tubes once and the list does not grow afterwards, which keeps the _held pointer into it valid.
 * A press picks a tube, FollowFinger bites once that tube reaches the astronaut, and Eat counts
 * the bite and launches the reward when IsFed turns true.
 */
#include "celebrations/games/UIAstronautFeedCelebration.h"

#include "celebrations/Choosing.h"
#include "celebrations/Motion.h"
#include "core/sound/SoundService.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float EatTime = 0.3f;
// Counted from the same bite as EatTime, so the stretch goes on for 0.15 seconds after the tube is
// gone.
constexpr float ChewTime = 0.45f;

} // namespace

void UIAstronautFeedCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_astronautSprites", _astronautSprites);
    fields.Add("_astronautSize", _astronautSize);
    fields.Add("_astronautAt", _astronautAt);
    fields.Add("_mouthOffset", _mouthOffset);
    fields.Add("_mouthOffsets", _mouthOffsets);
    fields.Add("_tubeSprite", _tubeSprite);
    fields.Add("_tubePalette", _tubePalette);
    fields.Add("_tubeSize", _tubeSize);
    fields.Add("_tubeCount", _tubeCount);
    fields.Add("_twinkleColor", _twinkleColor);
    fields.Add("_twinkleInterval", _twinkleInterval);
    fields.Add("_area", _area);
    fields.Add("_grabRadius", _grabRadius);
    fields.Add("_bodyInset", _bodyInset);
    fields.Add("_followSpeed", _followSpeed);
    fields.Add("_heartColor", _heartColor);
    fields.Add("_eatEffectTemplate", _eatEffectTemplate);
}

int UIAstronautFeedCelebration::SecretSlotsNeeded(std::string_view field) const
{
    return field == "_astronautSprites" ? 2 : MagicCelebration::SecretSlotsNeeded(field);
}

void UIAstronautFeedCelebration::OnSecretFieldCompacted(std::string_view field, const std::vector<bool>* kept)
{
    // Offsets pair with pictures by index, so those of dropped pictures must go too: with kept as
    // {true, false, true}, offsets a, b, c become a, c. Without a kept list they end up empty, and
    // PlaceAstronaut falls back on _mouthOffset.
    if (field != "_astronautSprites" || _mouthOffsets.empty())
        return;
    std::vector<Vec2> offsets;
    if (kept) {
        Require(_mouthOffsets.size() >= kept->size(), "_mouthOffsets", "an entry for every astronaut");
        for (std::size_t i = 0; i < kept->size(); ++i)
            if ((*kept)[i])
                offsets.push_back(_mouthOffsets[i]);
    }
    _mouthOffsets = std::move(offsets);
}

void UIAstronautFeedCelebration::OnStart()
{
    Require(_astronautSprites, "_astronautSprites");
    Require(_mouthOffsets.empty() || _mouthOffsets.size() >= _astronautSprites.size(), "_mouthOffsets",
            "an entry for every astronaut");
    Require(_tubePalette, "_tubePalette");
    Require(_tubeCount > 0, "_tubeCount", "at least one tube");
    RequireEffect(_eatEffectTemplate, "_eatEffectTemplate");

    MakeBackdrop("Station");
    _hearts = &MakeSparkles(_heartColor);
    _twinkles = &MakeSparkles(_twinkleColor);
    // Mouth() reads the astronaut's node, so the astronaut has to be in place before the hint's
    // anchor is made.
    PlaceAstronaut();
    ScatterTubes();
    _hintAnchor = MakeAnchor(Mouth());
    SetHint(_hintAnchor, true);
}

void UIAstronautFeedCelebration::PlaceAstronaut()
{
    // One pick indexes both lists, so that the mouth fits the picture shown.
    const int pick = Random::Index(_astronautSprites.size());
    _astronautBase = OnStage(AcrossSeen(_astronautAt));
    _astronaut = Place(_astronautSprites[pick], Color::White, Vec2(_astronautSize), _astronautBase, true);
    _mouth = _mouthOffsets.empty() ? _mouthOffset : _mouthOffsets[pick];
}

void UIAstronautFeedCelebration::ScatterTubes()
{
    for (const Vec2& slot : MakeHoverSlots(_tubeCount, true, AcrossSeen(_area))) {
        const Vec2 at = ClearOfHud(OnStage(slot), _tubeSize / 2);
        // Colours go round the palette: with six of them, the seventh tube takes the first again.
        const Color color = _tubePalette[_tubes.size() % _tubePalette.size()];
        _tubes.push_back({Place(_tubeSprite, color, Vec2(_tubeSize), at), at, at, Random::Range(0, 6)});
    }
}

void UIAstronautFeedCelebration::OnPress(Vec2 at)
{
    // A tube that is still held goes home first, since _held can point to just one.
    OnRelease(at);
    _finger = at;
    _held = TubeAt(at);
}

void UIAstronautFeedCelebration::OnRelease(Vec2)
{
    if (!_held)
        return;
    // Held upright, the station is the part of it that the screen shows.
    const float half = _tubeSize / 2;
    const Vec2 corner = OnStage(AcrossSeen(_area).Min());
    const Vec2 seen = SeenSpan(half);
    const Rectangle home =
        Rectangle::FromCorners({std::max(corner.x, seen.x), corner.y}, {seen.y, Size().y * _area.Top()});
    // Drift works out the position from Base, so moving Base is enough to let the tube float on
    // near the drop.
    _held->Base = ClearOfHud(home.Nearest(_held->Position), half);
    _held = nullptr;
}

void UIAstronautFeedCelebration::Tick(float dt)
{
    for (Tube& tube : _tubes) {
        // A held tube still counts as free, so this test has to come before IsFree.
        if (&tube == _held)
            FollowFinger(tube, dt);
        else if (tube.IsFree())
            Drift(tube);
        else if (tube.Image)
            Swallow(tube, dt);
        // Swallow may have let go of the image a moment ago.
        if (tube.Image)
            tube.Image->Rect().SetPosition(tube.Position);
    }
    TickAstronaut(dt);
    if (Every(_twinkleInterval, _twinkleTimer, dt))
        Twinkle();
    LeadHintToMouth();
}

void UIAstronautFeedCelebration::Drift(Tube& tube)
{
    const float t = Time::Now();
    // Worked out from the clock and not summed up frame by frame, so the tube stays within 36
    // units of Base sideways and 30 up or down. Phase keeps the tubes out of step.
    tube.Position = tube.Base + Vec2(36 * std::sin(0.7f * t + tube.Phase), 30 * std::cos(0.9f * t + tube.Phase));
    tube.Image->Rect().SetRotation(30 * std::sin(0.5f * t + tube.Phase));
    tube.Image->Rect().SetScale(1 + 0.05f * std::sin(3 * t + tube.Phase));
}

void UIAstronautFeedCelebration::FollowFinger(Tube& tube, float dt)
{
    Node& rect = tube.Image->Rect();
    tube.Position = Chase(tube.Position, _finger, _followSpeed, dt);
    rect.SetRotation(Lerp(rect.Rotation(), -15, FollowShare(8, dt)));
    BringToFront(rect);
    // The tube trails the finger, and its own position decides the bite.
    if (OnAstronaut(tube.Position))
        Eat(tube);
}

void UIAstronautFeedCelebration::Eat(Tube& tube)
{
    // From 0 on the tube is no longer free, so it cannot be grabbed again and Tick hands it to
    // Swallow.
    tube.Eating = 0;
    _held = nullptr;
    _chew = 0;
    ++_eaten;
    PlayEffect(_eatEffectTemplate, Mouth(), _tubeSize * 1.2f);
    _hearts->Spawn(Mouth(), 8, _tubeSize * 0.3f, 100, 220, 120);
    SoundService::Play(SoundService::Sound::Pop);
    if (IsFed()) {
        LaunchSpecial(Mouth());
        StartRoutine(FinishRoutine(1, 1.2f));
    }
}

void UIAstronautFeedCelebration::Swallow(Tube& tube, float dt)
{
    tube.Eating += dt;
    const float swallowed = Clamp01(tube.Eating / EatTime);
    // Each frame starts from the position reached so far, so the pull grows: 0.15 seconds after
    // the bite, one frame covers half of the way that is left.
    tube.Position = Lerp(tube.Position, Mouth(), swallowed);
    tube.Image->Rect().SetScale(1 - swallowed);
    if (swallowed >= 1)
        Free(tube.Image);
}

void UIAstronautFeedCelebration::TickAstronaut(float dt)
{
    _chew += dt;
    const float t = Time::Now();
    const float stretch = 0.1f * Arch(_chew / ChewTime);
    Node& rect = _astronaut->Rect();
    rect.SetPosition(_astronautBase + Vec2(0, 10 * std::sin(1.3f * t)));
    // Grows taller while getting half as much narrower: a stretch of 0.1 gives a scale of 0.95 by
    // 1.1.
    rect.SetScale({1 - 0.5f * stretch, 1 + stretch});
    rect.SetRotation(IsFed() ? 6 * std::sin(9 * t) : 3 * std::sin(0.9f * t));
}

void UIAstronautFeedCelebration::Twinkle()
{
    // Finds nothing when each tube is either held or eaten, and then no twinkle appears.
    if (const Tube* tube = AnyThatIs(_tubes, [this](const Tube& each) { return each.IsFree() && &each != _held; }))
        _twinkles->Spawn(tube->Position, 2, _tubeSize * 0.45f, 30, 90, 40);
}

void UIAstronautFeedCelebration::LeadHintToMouth()
{
    // The anchor glides from the free tube nearest the mouth to the mouth, about once in 2.2
    // seconds (1 / 0.45). With no free tube left it stays where it is.
    if (const Tube* tube = NearestTube(Mouth(), std::numeric_limits<float>::max()))
        _hintAnchor->SetPosition(Lerp(tube->Position, Mouth(), SmoothStep(Repeat(0.45f * Time::Now(), 1))));
}

UIAstronautFeedCelebration::Tube* UIAstronautFeedCelebration::NearestTube(Vec2 at, float within)
{
    return NearestThatIs(_tubes, std::mem_fn(&Tube::IsFree), std::mem_fn(&Tube::Position), at, within);
}

bool UIAstronautFeedCelebration::OnAstronaut(Vec2 at) const
{
    // Half the body's size, measured from its centre: a picture that fills the 640 square reaches
    // 640 * 0.85 / 2 = 272 units each way. The sway and the stretch are left out.
    const Vec2 reach = _astronaut->Image().GetSprite()->SizeInSquare(_astronautSize) * (_bodyInset / 2);
    const Vec2 offset = at - _astronaut->Rect().Position();
    return std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y;
}

Vec2 UIAstronautFeedCelebration::Mouth() const
{
    // Follows the bobbing and the stretch but not the slight rotation. At scale 1 the default
    // offset lies 19.2 units left of the centre and 192 above it.
    return _astronaut->Rect().Position() + _mouth * _astronautSize * _astronaut->Rect().Scale();
}
