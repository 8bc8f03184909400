/*
 * Turns holding into a progress from 0 to 1: Update raises it during a hold, lowers it otherwise,
 * and redraws the ring and the countdown. Reaching 1 stops this and raises Completed once, until
 * ResetProgress makes the button usable again. Presses and their endings go through SetHolding,
 * which also sinks and lifts the content.
 */
#include "ui/widgets/UIHoldButton.h"

#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/scene/FieldList.h"
#include "engine/text/Text.h"

namespace {

// A hitch of the device must not do the holding for the player.
constexpr float MaxStep = 0.1f;
// Keeps the step finite when the hold duration is set to zero.
constexpr float MinDuration = 0.1f;

} // namespace

void UIHoldButton::ListFields(FieldList& fields)
{
    fields.Add("_holdDuration", _holdDuration);
    fields.Add("_pressOffset", _pressOffset);
    fields.Add("_releaseSpeed", _releaseSpeed);
    fields.Add("_ring", _ring);
    fields.Add("_idleIcon", _idleIcon);
    fields.Add("_countdown", _countdown);
    fields.Add("_content", _content);
}

void UIHoldButton::ResetProgress()
{
    _progress = 0;
    _isDone = false;
    SetHolding(false);
    Apply();
}

void UIHoldButton::Update()
{
    if (_isDone)
        return;
    // With the default 3 seconds one frame adds at most 0.1 / 3, about 0.033; a release speed of 2
    // drains a full ring in half a second.
    if (_isHolding)
        _progress =
            MoveTowards(_progress, 1, std::min(Time::RealDelta(), MaxStep) / std::max(_holdDuration, MinDuration));
    else
        _progress = MoveTowards(_progress, 0, Time::RealDelta() * _releaseSpeed);
    _isDone = _progress >= 1;
    Apply();
    // Raised last, because a handler may call ResetProgress, and nothing here may overwrite that.
    if (_isDone)
        Completed.Raise();
}

void UIHoldButton::OnPointerDown(const PointerEvent&)
{
    if (!_isDone)
        SetHolding(true);
}

void UIHoldButton::SetHolding(bool holding)
{
    if (std::exchange(_isHolding, holding) == holding)
        return;
    // Read at the first change, before the content has ever been sunk, and reused so that offsets
    // do not add up.
    if (!_contentPosition)
        _contentPosition = _content->Position();
    _content->SetPosition(*_contentPosition - Vec2(0, holding ? _pressOffset : 0));
}

void UIHoldButton::Apply()
{
    const bool isIdle = !_isHolding && _progress == 0;
    _ring->SetFillAmount(_progress);
    _idleIcon->SetActive(isIdle);
    _countdown->GetNode().SetActive(!isIdle);
    // The 0.001 absorbs rounding errors that would show a second too many: 3 seconds at progress 0
    // give ceil(2.999) = 3.
    const int digit = static_cast<int>(std::ceil((1 - _progress) * _holdDuration - 0.001f));
    if (!isIdle && std::exchange(_shownDigit, digit) != digit)
        _countdown->SetText(std::to_string(digit));
}
