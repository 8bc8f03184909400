#pragma once

#include "ui/UIPage.h"

class Button;
class CanvasGroup;
class Image;
class ServerClient;
class Slider;
class Sprite;
class Text;
class Toggle;

// The settings behind the parent gate: volume, language, the switch that opens everything, and the update.
// Where there is a store that takes reviews, it also asks for one now and then, once the child has played a while.
class UIParentsPage final : public UIPage {
public:
    static constexpr const char* KeyReviewAskedDay = "review.asked.day";

    void ListFields(FieldList& fields) override;

    void OnVolumeChanged(float value);
    void OnOpenAllChanged(bool value);
    void OnUpdatePressed();
    void OnRatePressed();
    void OnClosePressed() { Hide(); }

private:
    void Awake() override;
    void OnBeforeShow() override;
    void OnHidden() override;

    void Apply();
    void ApplyState();
    void ApplyUpdate();
    void ApplySoundIcon();
    void AskReviewLater();

    Ref<Text> _versionLabel;
    Ref<Button> _updateButton;
    Ref<Text> _updateLabel;
    Ref<Slider> _volumeSlider;
    Ref<Image> _soundIcon;
    Ref<Sprite> _soundOnSprite;
    Ref<Sprite> _soundOffSprite;
    Ref<Node> _rows;
    Ref<Toggle> _openAllToggle;
    Ref<CanvasGroup> _openAllRow;
    Ref<Node> _rateButton;

    Ref<ServerClient> _client;
};
