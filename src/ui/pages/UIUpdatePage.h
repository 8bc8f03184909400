#pragma once

#include "ui/UIPage.h"

class ServerClient;
class Text;
class UIHoldButton;
class UILocalizedText;

// Tells of an update: an optional one can be closed, and a required one cannot.
// Starting it takes a long hold and then the parent gate.
class UIUpdatePage final : public UIPage {
public:
    void ListFields(FieldList& fields) override;

    void OnClosePressed() { Hide(); }
    void OnBackPressed() override;

private:
    void Awake() override;
    void OnBeforeShow() override;
    void OnHidden() override;

    bool IsRequired() const;
    void Apply();
    void OnUpdateProgress();
    void OnHoldCompleted();

    Ref<UILocalizedText> _title;
    Ref<UILocalizedText> _text;
    Ref<UIHoldButton> _holdButton;
    Ref<Node> _holdHint;
    Ref<Node> _closeButton;
    Ref<Text> _progressLabel;

    Ref<ServerClient> _client;
    bool _wasRunning = false;
};
