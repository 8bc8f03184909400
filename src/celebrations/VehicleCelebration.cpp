/*
 * Gives games a common stage, a gate on the reward and two kinds of hint: ShowHint lasts until
 * AnswerHint, while ShowTheWay ends by itself. NoteTouch ties these together, as it opens the
 * reward and stops ShowTheWay. This class only sets _idleTime back to 0, so a game must advance it
 * for IsHintDue to work.
 */
#include "celebrations/VehicleCelebration.h"

#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void VehicleCelebration::ListFields(FieldList& fields)
{
    CelebrationGame::ListFields(fields);
    fields.Add("_backgroundSprite", _backgroundSprite);
    fields.Add("_sparkleSprite", _sparkleSprite);
    fields.Add("_popEffectTemplate", _popEffectTemplate);
    fields.Add("_idleToHint", _idleToHint);
}

Rectangle VehicleCelebration::SetUpStage(std::string backdropName)
{
    RequireReveal(_popEffectTemplate, "_popEffectTemplate");
    FillParent();
    AddTouchSurface();
    _whiteSparkles = &MakeSparkles(_sparkleSprite, Color::White);
    return MakeBackdrop(std::move(backdropName));
}

void VehicleCelebration::NoteTouch()
{
    _idleTime = 0;
    _touched = true;
    _touchedInHint = true;
}

void VehicleCelebration::LaunchSpecial(Vec2 at)
{
    if (_touched || ForceReveal())
        RevealAndClaim(_popEffectTemplate, at);
}

void VehicleCelebration::ShowHint(Node& target, bool drag)
{
    _hinting = true;
    _touchedInHint = false;
    if (drag)
        ShowDragHint(target);
    else
        ShowTapHint(target);
}

void VehicleCelebration::AnswerHint()
{
    // With no hint showing this does nothing, so a game may call it on any touch.
    if (!std::exchange(_hinting, false))
        return;
    HideTapHint();
    MarkHintShown();
}

Routine VehicleCelebration::ShowTheWay(float duration, std::function<Vec2(float)> path, std::function<bool()> isNeeded)
{
    const Ref<Node> anchor = MakeAnchor(path(0));
    // Also clears _touchedInHint, so a touch from before the hint cannot end the loop at once.
    ShowHint(*anchor, true);
    for (float time = 0; !_touchedInHint && time < duration && isNeeded(); time += Time::Delta()) {
        anchor->SetPosition(path(time));
        co_await NextFrame();
    }

    // The hand is hidden while the anchor it points at still exists.
    HideTapHint();
    anchor->Destroy();
    _hinting = false;
    _idleTime = 0;
    // A hint that merely ran out has taught nothing and is not marked.
    if (_touchedInHint)
        MarkHintShown();
}
