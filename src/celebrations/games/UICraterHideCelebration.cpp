/*
 * Each crater runs its own small state machine, and Tick ages it and hands it to the method for
 * its state. A found alien goes from Peeking through Out to Hiding, a missed one straight to
 * Hiding, and Duck then empties the crater and opens the next turn. A tap only changes the state
 * and the count of finds; the movement follows from the crater's Time in later ticks. All poses go
 * through Pose, which also records the height that Duck starts from. Once _done is set no new turn
 * begins, and PartyRoutine brings every crater into Dancing.
 */
#include "celebrations/games/UICraterHideCelebration.h"

#include "core/sound/SoundService.h"
#include "engine/base/Easing.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/canvas/RectClip.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float HitShare = 0.6f;
constexpr float RiseTime = 0.35f;
constexpr float HideTime = 0.25f;

// Callers pass the whole time in the state, which runs far beyond RiseTime, so the height must
// rest at "to" once the rise is over.
float Rise(float from, float to, float seconds)
{
    return Lerp(from, to, BackOut(seconds / RiseTime));
}

} // namespace

// Time restarts with each state because all poses and timeouts count from it. Offset is left
// alone, so that Duck can sink from wherever the alien was.
void UICraterHideCelebration::Crater::Enter(UICraterHideCelebration::State state)
{
    State = state;
    Time = 0;
}

void UICraterHideCelebration::ListFields(FieldList& fields)
{
    MagicCelebration::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_craterSprite", _craterSprite);
    fields.Add("_rimSprite", _rimSprite);
    fields.Add("_craterSize", _craterSize);
    fields.Add("_rimSize", _rimSize);
    fields.Add("_rimOffset", _rimOffset);
    fields.Add("_maskDepth", _maskDepth);
    fields.Add("_spots", _spots);
    fields.Add("_alienSprites", _alienSprites);
    fields.Add("_alienSize", _alienSize);
    fields.Add("_peekShare", _peekShare);
    fields.Add("_peekTime", _peekTime);
    fields.Add("_outTime", _outTime);
    fields.Add("_findCount", _findCount);
    fields.Add("_foundEffectTemplate", _foundEffectTemplate);
    fields.Add("_heartColor", _heartColor);
}

int UICraterHideCelebration::SecretSlotsNeeded(std::string_view field) const
{
    return field == "_alienSprites" ? 6 : MagicCelebration::SecretSlotsNeeded(field);
}

void UICraterHideCelebration::OnStart()
{
    Require(_spots, "_spots");
    Require(_alienSprites, "_alienSprites");
    Require(_craterSprite, "_craterSprite");
    RequireEffect(_foundEffectTemplate, "_foundEffectTemplate");

    MakeBackdrop("Asteroid");
    _hearts = &MakeSparkles(_heartColor);
    // Higher spots count as farther away and are dug first, so nearer craters are placed over
    // them. PeekingCraterAt relies on the same order to settle ties.
    std::stable_sort(_spots.begin(), _spots.end(), [](Vec2 a, Vec2 b) { return a.y > b.y; });
    for (const Vec2& spot : _spots)
        DigCrater(spot);
    PeekSomewhere();
}

void UICraterHideCelebration::DigCrater(Vec2 spot)
{
    Crater& crater = _craters.emplace_back();
    crater.At = ClearOfHud(OnStage(AcrossSeen(spot)), _craterSize * 0.3f);
    Place(_craterSprite, Color::White, Vec2(_craterSize), crater.At, true);

    // The window's lower edge lies _maskDepth crater heights below At: 64 units for a crater 200
    // high at 0.32. With its pivot at the bottom, the window extends upwards only.
    crater.Window = MakeAnchor(crater.At - Vec2(0, CraterHeight() * _maskDepth));
    crater.Window->SetPivot({0.5f, 0});
    crater.Window->SetSize({_craterSize * 0.9f, _alienSize * 2});
    crater.Window->Add<RectClip>();

    // The rim is placed after the window, so that the alien rises between the crater's picture and
    // its front edge.
    const bool fitted = _rimSize == Vec2(0);
    const Vec2 rimSize = fitted ? Vec2(_craterSize) : _rimSize;
    Place(_rimSprite, Color::White, rimSize, crater.At + _rimOffset, true).Image().SetPreserveAspect(fitted);

    crater.Hint = MakeAnchor(Above(crater, 0.2f));
    crater.Phase = Random::Range(0, 6);
}

// Any alien still in the crater is freed first, as JoinParty may call this while one is ducking.
// The new one is posed hidden at once, so that it can't show before its first tick.
void UICraterHideCelebration::Fill(Crater& crater)
{
    Free(crater.Alien);
    crater.Alien = Place(_spritePick.From(_alienSprites), Color::White, Vec2(_alienSize), {});
    crater.Alien->Rect().SetParent(*crater.Window);
    crater.Alien->Rect().SetAnchor({0.5f, 0});
    Pose(crater, HiddenOffset(), 0);
}

void UICraterHideCelebration::PeekSomewhere()
{
    Crater& crater = _craters[_craterPick.Index(_craters.size())];
    Fill(crater);
    crater.Enter(State::Peeking);
    SetHint(crater.Hint, false);
}

// The nearest crater is chosen before its state is checked, so a tap closer to an empty crater
// misses even if the peeking one is within reach. With sizes of 400 and 320 and no rim size, the
// reach starts at 240.
UICraterHideCelebration::Crater* UICraterHideCelebration::PeekingCraterAt(Vec2 at)
{
    Crater* tapped = nullptr;
    float reach = HitShare * std::max({_craterSize, _rimSize.x, _alienSize});
    for (Crater& crater : _craters) {
        // A tie goes to the crater in front.
        if (const float distance = Distance(Above(crater, 0.1f), at); distance <= reach) {
            reach = distance;
            tapped = &crater;
        }
    }
    return tapped && tapped->State == State::Peeking ? tapped : nullptr;
}

void UICraterHideCelebration::OnPress(Vec2 at)
{
    Crater* crater = PeekingCraterAt(at);
    if (!crater)
        return;
    // Leaving Peeking at once keeps a second tap on the same alien from counting as another find.
    crater->Enter(State::Out);
    PlayEffect(_foundEffectTemplate, Above(*crater, 0.6f), _alienSize * 0.9f);
    _hearts->Spawn(Above(*crater, 0.6f), 8, _alienSize * 0.25f, 100, 220, 120);
    SoundService::Play(SoundService::Sound::Pop);
    SetHint(nullptr, false);
    _done = ++_found >= _findCount;
    if (_done)
        StartRoutine(PartyRoutine());
}

void UICraterHideCelebration::Tick(float dt)
{
    for (Crater& crater : _craters) {
        crater.Time += dt;
        switch (crater.State) {
        case State::Empty:
            break;
        case State::Peeking:
            Peek(crater);
            break;
        case State::Out:
            JumpOut(crater);
            break;
        case State::Hiding:
            Duck(crater);
            break;
        case State::Dancing:
            Dance(crater);
            break;
        }
    }
}

void UICraterHideCelebration::Peek(Crater& crater)
{
    const float t = Time::Now();
    const float bob = 5 * std::sin(5 * t + crater.Phase);
    Pose(crater, Rise(HiddenOffset(), PeekOffset(), crater.Time) + bob, 8 * std::sin(6 * t + crater.Phase));
    // For a child who is new to the game, the alien waits.
    if (crater.Time >= _peekTime && !NeedsTapHint()) {
        crater.Enter(State::Hiding);
        SetHint(nullptr, false);
    }
}

void UICraterHideCelebration::JumpOut(Crater& crater)
{
    const float stretch = 0.06f * std::abs(std::sin(9 * crater.Time));
    Pose(crater, Rise(PeekOffset(), OutOffset(), crater.Time), 10 * std::sin(14 * crater.Time), stretch);
    if (crater.Time >= _outTime)
        crater.Enter(State::Hiding);
}

void UICraterHideCelebration::Duck(Crater& crater)
{
    if (crater.Time < HideTime) {
        // Pose overwrites Offset in every frame, so each step covers a share of what is left, and
        // the alien speeds into the crater from any height.
        Pose(crater, Lerp(crater.Offset, HiddenOffset(), crater.Time / HideTime), 0);
        return;
    }
    Free(crater.Alien);
    // Empty has to be entered before the next pick: with a single crater the pick is this one, and
    // its new Peeking state would be lost.
    crater.Enter(State::Empty);
    if (!_done)
        PeekSomewhere();
}

void UICraterHideCelebration::Dance(Crater& crater)
{
    const float hop = 40 * std::abs(std::sin(7 * crater.Time + crater.Phase));
    Pose(crater, Rise(HiddenOffset(), OutOffset(), crater.Time) + hop, 8 * std::sin(5 * crater.Time + crater.Phase));
}

// Offset counts from At, but the node hangs from the window's lower edge, hence the added depth.
// For a crater 200 high and an alien of 320, the hidden offset is -260 and y becomes -196, which
// puts the alien's top 36 below the edge. It stays hidden only while _maskDepth is under 0.5.
void UICraterHideCelebration::Pose(Crater& crater, float offset, float degrees, float stretch)
{
    crater.Offset = offset;
    Node& rect = crater.Alien->Rect();
    rect.SetPosition({0, offset + CraterHeight() * _maskDepth});
    rect.SetRotation(degrees);
    rect.SetScale({1 - stretch, 1 + stretch});
}

void UICraterHideCelebration::JoinParty(Crater& crater)
{
    // Dancing needs an alien to pose, so craters without one, or with one on its way down, get a
    // fresh one first.
    if (crater.State == State::Hiding || crater.State == State::Empty)
        Fill(crater);
    crater.Enter(State::Dancing);
    Sparkles().Burst(Above(crater, 0.5f), 6, _alienSize * 0.3f);
    SoundService::Play(SoundService::Sound::Click);
}

Routine UICraterHideCelebration::PartyRoutine()
{
    co_await WaitSeconds(_outTime * 0.6f);
    // With five craters the order of indices is 2, 1, 3, 0, 4, and with four it is 2, 1, 3, 0, so
    // each crater joins once and no index leaves the list.
    const int middle = CountOf(_craters) / 2;
    for (int turn = 0; turn < CountOf(_craters); ++turn) {
        // From the middle outwards, to each side in turn.
        JoinParty(_craters[turn % 2 == 0 ? middle + turn / 2 : middle - (turn + 1) / 2]);
        co_await WaitSeconds(0.18f);
    }
    co_await WaitSeconds(0.5f);
    LaunchSpecial(Above(_craters[middle], 0.75f));
    SoundService::Play(SoundService::Sound::Place);
    StartRoutine(FinishRoutine(1.6f, 1.2f));
}
