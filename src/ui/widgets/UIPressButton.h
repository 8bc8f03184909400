#pragma once

#include "ui/widgets/UIPressable.h"

class AudioSource;

// A button whose content sinks while it is held.
class UIPressButton final : public UIPressable {
public:
    void ListFields(FieldList& fields) override;

private:
    void Awake() override;
    void ShowPressed(bool pressed) override;
    void PlayClick() override;

    Ref<Node> _content;
    float _pressOffset = 12;
    Ref<AudioSource> _clickAudio;

    Vec2 _contentPosition;
};
