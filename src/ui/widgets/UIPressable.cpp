/*
 * Reduces pointer events to one pressed flag, and calls the derived class's ShowPressed only when
 * that flag changes.
 */
#include "ui/widgets/UIPressable.h"

#include "core/sound/SoundService.h"
#include "engine/canvas/Button.h"

void UIPressable::PlayClick()
{
    SoundService::Play(SoundService::Sound::Click);
}

void UIPressable::OnPointerDown(const PointerEvent&)
{
    if (GetNode().Get<Button>().IsInteractable())
        SetPressed(true);
}

void UIPressable::OnPointerUp(const PointerEvent& event)
{
    // Has to come before the flag is cleared; a pointer that slid off has cleared it already, so
    // no click follows.
    if (_isPressed && !event.IsDragging)
        PlayClick();
    SetPressed(false);
}

void UIPressable::SetPressed(bool pressed)
{
    if (std::exchange(_isPressed, pressed) != pressed)
        ShowPressed(pressed);
}
