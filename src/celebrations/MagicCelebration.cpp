/*
 * Turns the newest pointer into OnPress, OnMove and OnRelease calls, and keeps the idle clock that
 * decides when the hint appears. Update advances that clock and looks at the hint before it runs
 * the game's Tick, so a target set in Tick is taken up one frame later. The pointer handlers share
 * the tracked id, its last place and whether the press was a hit.
 */
#include "celebrations/MagicCelebration.h"

#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void MagicCelebration::ListFields(FieldList& fields)
{
    CelebrationGame::ListFields(fields);
    fields.Add("_sparkleSprite", _sparkleSprite);
    fields.Add("_idleToHint", _idleToHint);
    fields.Add("_popEffectTemplate", _popEffectTemplate);
}

void MagicCelebration::OnInit()
{
    RequireReveal(_popEffectTemplate, "_popEffectTemplate");
    _needsHint = NeedsTapHint();
    FillParent();
    AddTouchSurface();
    _whiteSparkles = &MakeSparkles(Color::White);
    OnStart();
}

void MagicCelebration::Update()
{
    const float dt = Time::Delta();
    // A held hit keeps the clock at zero. A held miss lets it run on, though the hint still waits
    // until the finger is up.
    _idleTime = Pressing() && _pressHit ? 0 : _idleTime + dt;
    ShowHintWhenDue();
    Tick(dt);
    UpdateSparkles(dt);
}

void MagicCelebration::OnPointerDown(const PointerEvent& event)
{
    const Vec2 at = ToLocal(event);
    _touched = true;
    _pointerAt = at;
    // A new finger takes over without an OnRelease for the one before, whose later events Track
    // then turns away.
    _pointerId = event.PointerId;
    _pressHit = false;
    if (IsHit(at))
        MarkHit();
    OnPress(at);
}

void MagicCelebration::OnDrag(const PointerEvent& event)
{
    if (Track(event))
        OnMove(_pointerAt);
}

void MagicCelebration::OnPointerUp(const PointerEvent& event)
{
    if (Track(event))
        DropPointer();
}

// Any finger keeps the hint away after a hit, but only the tracked one plays.
bool MagicCelebration::Track(const PointerEvent& event)
{
    if (_pressHit)
        _idleTime = 0;
    if (event.PointerId != _pointerId)
        return false;
    _pointerAt = ToLocal(event);
    return true;
}

void MagicCelebration::OnApplicationPause(bool paused)
{
    if (paused)
        DropPointer();
}

void MagicCelebration::OnApplicationFocus(bool focused)
{
    if (!focused)
        DropPointer();
}

void MagicCelebration::DropPointer()
{
    // The id is cleared before OnRelease runs, so Pressing() is already false in there, and a
    // pause followed by a lost focus releases only once.
    if (std::exchange(_pointerId, NoPointer) != NoPointer)
        OnRelease(_pointerAt);
}

void MagicCelebration::MarkHit()
{
    _idleTime = 0;
    _pressHit = true;
    // Only a hit on a visible hint goes further. From then on the hint comes from idleness alone.
    if (!std::exchange(_hintVisible, false))
        return;
    HideTapHint();
    _needsHint = false;
    MarkHintShown();
}

void MagicCelebration::SetHint(Ref<Node> target, bool drag)
{
    // An unchanged target leaves a visible hint alone. A changed one hides it, and ShowHintWhenDue
    // brings it back at the new place if it is still due.
    if (target == _hintTarget && drag == _hintDrag)
        return;
    _hintTarget = target;
    _hintDrag = drag;
    if (std::exchange(_hintVisible, false))
        HideTapHint();
}

void MagicCelebration::ShowHintWhenDue()
{
    const bool due = _needsHint || _idleTime >= _idleToHint;
    if (!due || !_hintTarget || _hintVisible || Pressing())
        return;
    if (_hintDrag)
        ShowDragHint(*_hintTarget);
    else
        ShowTapHint(*_hintTarget);
    _hintVisible = true;
}

void MagicCelebration::LaunchSpecial(Vec2 at)
{
    if (_touched || ForceReveal())
        RevealAndClaim(_popEffectTemplate, at);
}

Routine MagicCelebration::FinishRoutine(float pause, float finishDelay)
{
    // Without a target the hand cannot come back during the waits below.
    SetHint(nullptr, false);
    co_await WaitSeconds(pause);
    co_await FinishAfterReveal(finishDelay);
}
