/*
 * Sinks the content by the press offset from the place it had in Awake, so that repeated presses
 * do not add up.
 */
#include "ui/widgets/UIPressButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldList.h"

void UIPressButton::ListFields(FieldList& fields)
{
    fields.Add("_content", _content);
    fields.Add("_pressOffset", _pressOffset);
    fields.Add("_clickAudio", _clickAudio);
}

void UIPressButton::Awake()
{
    _contentPosition = _content->Position();
}

void UIPressButton::ShowPressed(bool pressed)
{
    _content->SetPosition(_contentPosition - Vec2(0, pressed ? _pressOffset : 0));
}

void UIPressButton::PlayClick()
{
    // Without a source, or with one that has no clip, the base's shared click plays instead.
    if (_clickAudio && _clickAudio->Clip())
        _clickAudio->Play();
    else
        UIPressable::PlayClick();
}
