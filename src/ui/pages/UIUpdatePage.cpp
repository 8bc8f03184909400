/*
 * Mirrors the server client's update status and the progress of a running update in the page's
 * texts and nodes. Showing the page subscribes to both sources, and hiding it unsubscribes. A
 * status change redraws everything through Apply, while a progress change does so only when the
 * update has started or stopped. A completed hold passes through the parent gate before the update
 * starts.
 */
#include "ui/pages/UIUpdatePage.h"

#include "core/localization/LocalizationService.h"
#include "core/localization/UILocalizedText.h"
#include "engine/scene/FieldList.h"
#include "engine/text/Text.h"
#include "net/AppUpdate.h"
#include "net/ServerClient.h"
#include "ui/UIGui.h"
#include "ui/widgets/UIHoldButton.h"

void UIUpdatePage::ListFields(FieldList& fields)
{
    UIPage::ListFields(fields);
    fields.Add("_title", _title);
    fields.Add("_text", _text);
    fields.Add("_holdButton", _holdButton);
    fields.Add("_holdHint", _holdHint);
    fields.Add("_closeButton", _closeButton);
    fields.Add("_progressLabel", _progressLabel);
    fields.AddAction("OnClosePressed", *this, &UIUpdatePage::OnClosePressed);
}

// Back is swallowed while the update is required, in keeping with the hidden close button.
void UIUpdatePage::OnBackPressed()
{
    if (!IsRequired())
        OnClosePressed();
}

void UIUpdatePage::Awake()
{
    _holdButton->Completed.Subscribe(*this, &UIUpdatePage::OnHoldCompleted);
}

void UIUpdatePage::OnBeforeShow()
{
    // The client has to be set before Apply runs, since IsRequired reads it without a check.
    _client = ServerClient::Instance();
    _client->UpdateChanged.Subscribe(*this, &UIUpdatePage::Apply);
    AppUpdate::Changed().Subscribe(*this, &UIUpdatePage::OnUpdateProgress);
    _holdButton->ResetProgress();
    Apply();
}

void UIUpdatePage::OnHidden()
{
    if (_client)
        _client->UpdateChanged.Unsubscribe(*this);
    AppUpdate::Changed().Unsubscribe(*this);
}

bool UIUpdatePage::IsRequired() const
{
    return _client->UpdateStatus() == EnumUpdateStatus::Required;
}

void UIUpdatePage::Apply()
{
    const bool required = IsRequired();
    _title->SetKey(required ? LocalizationService::KeyUpdateTitle : LocalizationService::KeyUpdateSoftTitle);
    _text->SetKey(required ? LocalizationService::KeyUpdateText : LocalizationService::KeyUpdateSoftText);
    _closeButton->SetActive(!required);

    // Remembered so that OnUpdateProgress can tell a start or a stop from a mere step forward.
    _wasRunning = AppUpdate::IsRunning();
    // With no URL, or with an update already running, there is nothing to hold for, so the button
    // and its hint go.
    const bool canUpdate = !_client->UpdateUrl().empty() && !_wasRunning;
    _holdButton->GetNode().SetActive(canUpdate);
    _holdHint->SetActive(canUpdate);
    _progressLabel->GetNode().SetActive(_wasRunning);
    _progressLabel->SetText(AppUpdate::ProgressText());
}

void UIUpdatePage::OnUpdateProgress()
{
    if (AppUpdate::IsRunning() == _wasRunning)
        _progressLabel->SetText(AppUpdate::ProgressText());
    else
        Apply();
}

void UIUpdatePage::OnHoldCompleted()
{
    // A completed button ignores presses, so it is reset here and can be held again whatever comes
    // of the gate.
    _holdButton->ResetProgress();
    UIGui::Instance()->PassParentGate(AppUpdate::Start);
}
