/*
 * Shows the settings and writes each change straight to the service that owns it. OnBeforeShow
 * loads the current values and subscribes to news of updates and of the language, and OnHidden
 * saves and unsubscribes. Apply redraws what depends on the language or on state. Once enough
 * scenes are collected, opening the page may also lead to a request for a store review.
 */
#include "ui/pages/UIParentsPage.h"

#include "core/localization/LocalizationService.h"
#include "core/progress/ProgressService.h"
#include "core/sound/SettingsService.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/platform/Application.h"
#include "engine/storage/Locales.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"
#include "game/UIGameService.h"
#include "net/AppUpdate.h"
#include "net/ServerClient.h"

namespace {

constexpr int ReviewIntervalDays = 60;
constexpr int ReviewMinCollected = 5;
constexpr float ReviewDelay = 1.5f;
// So far back that any day is more than 60 days later. The subtraction is done in 64 bits, so it
// cannot overflow.
constexpr int NeverAsked = -(1 << 30);
constexpr const char* Separator = " · ";

// In whole days since 1 January 2026, UTC.
std::int64_t Today()
{
    // The division drops the part of a day: 90,000 seconds after FirstDay is day 1.
    constexpr std::int64_t FirstDay = 1'767'225'600;
    return (Application::UnixTime() - FirstDay) / (24 * 60 * 60);
}

bool IsChildEngaged()
{
    const UIGameService& game = *UIGameService::Instance();
    const auto isCollected = [&](Ref<PuzzleScene> scene) { return game.IsSceneCollected(scene); };
    // begin and end come from separate calls, so Scenes() has to return a reference to one and the
    // same list.
    return std::count_if(game.Scenes().begin(), game.Scenes().end(), isCollected) >= ReviewMinCollected;
}

Routine AskReviewRoutine()
{
    co_await WaitRealSeconds(ReviewDelay);
    if (IStoreReview* review = Application::StoreReview())
        review->RequestReview();
}

} // namespace

void UIParentsPage::ListFields(FieldList& fields)
{
    UIPage::ListFields(fields);
    fields.Add("_versionLabel", _versionLabel);
    fields.Add("_updateButton", _updateButton);
    fields.Add("_updateLabel", _updateLabel);
    fields.Add("_volumeSlider", _volumeSlider);
    fields.Add("_soundIcon", _soundIcon);
    fields.Add("_soundOnSprite", _soundOnSprite);
    fields.Add("_soundOffSprite", _soundOffSprite);
    fields.Add("_rows", _rows);
    fields.Add("_openAllToggle", _openAllToggle);
    fields.Add("_openAllRow", _openAllRow);
    fields.Add("_rateButton", _rateButton);
    fields.AddAction("OnUpdatePressed", *this, &UIParentsPage::OnUpdatePressed);
    fields.AddAction("OnRatePressed", *this, &UIParentsPage::OnRatePressed);
    fields.AddAction("OnClosePressed", *this, &UIParentsPage::OnClosePressed);
}

void UIParentsPage::OnVolumeChanged(float value)
{
    SettingsService::SetSoundVolume(value);
    ApplySoundIcon();
}

void UIParentsPage::OnOpenAllChanged(bool value)
{
    UIGameService::Instance()->SetOpenAll(value);
}

void UIParentsPage::OnUpdatePressed()
{
    AppUpdate::Start();
}

void UIParentsPage::OnRatePressed()
{
    if (IStoreReview* review = Application::StoreReview())
        review->OpenReviewPage();
}

void UIParentsPage::Awake()
{
    _volumeSlider->ValueChanged.Subscribe(*this, &UIParentsPage::OnVolumeChanged);
    _openAllToggle->ValueChanged.Subscribe(*this, &UIParentsPage::OnOpenAllChanged);
}

void UIParentsPage::OnBeforeShow()
{
    _versionLabel->SetText(Application::ProductName() + Separator + Application::Version());
    // Without notifying, since otherwise loading the value would run OnVolumeChanged as if the
    // slider had been moved. That is why the icon is applied by hand.
    _volumeSlider->SetValueWithoutNotify(SettingsService::SoundVolume());
    ApplySoundIcon();

    // Needed before Apply, as ApplyUpdate reads _client. The subscriptions come before Recheck, so
    // that a change it reports is not missed.
    _client = ServerClient::Instance();
    _client->UpdateChanged.Subscribe(*this, &UIParentsPage::ApplyUpdate);
    AppUpdate::Changed().Subscribe(*this, &UIParentsPage::ApplyUpdate);
    Locales::Changed().Subscribe(*this, &UIParentsPage::Apply);
    _client->Recheck();
    Apply();
    if (IsChildEngaged())
        AskReviewLater();
}

void UIParentsPage::OnHidden()
{
    // OnVolumeChanged does not save, so moving the slider costs no write at each step.
    SettingsService::Save();
    // Null if the page is hidden without ever having been shown.
    if (_client)
        _client->UpdateChanged.Unsubscribe(*this);
    AppUpdate::Changed().Unsubscribe(*this);
    Locales::Changed().Unsubscribe(*this);
}

void UIParentsPage::Apply()
{
    ApplyState();
    ApplyUpdate();
}

void UIParentsPage::ApplyState()
{
    _rows->SetActive(true);
    _openAllRow->SetAlpha(1);
    _openAllRow->SetInteractable(true);
    // Silent, so that showing the switch does not set the same value again through
    // OnOpenAllChanged.
    _openAllToggle->SetOnWithoutNotify(ProgressService::IsOpenAll());
    _rateButton->SetActive(Application::StoreReview() != nullptr);
}

void UIParentsPage::ApplyUpdate()
{
    // A status alone is not enough: without an address there is nothing to fetch, and the button
    // stays away.
    const bool isOffered = _client->UpdateStatus() != EnumUpdateStatus::None && !_client->UpdateUrl().empty();
    _updateButton->GetNode().SetActive(isOffered);
    if (!isOffered)
        return;
    // While an update runs, the button stays visible but cannot be pressed again, and its label
    // shows the progress in place of the version. With no detail the label stands alone, without
    // the separator.
    _updateButton->SetInteractable(!AppUpdate::IsRunning());
    const std::string detail = AppUpdate::IsRunning() ? AppUpdate::ProgressText() : _client->UpdateVersion();
    const std::string label = LocalizationService::Get(LocalizationService::KeyUpdateButton);
    LocalizationService::SetText(*_updateLabel, detail.empty() ? label : label + Separator + detail);
}

void UIParentsPage::ApplySoundIcon()
{
    // Only a volume of exactly zero shows the icon for silence.
    _soundIcon->SetSprite(SettingsService::SoundVolume() > 0 ? _soundOnSprite : _soundOffSprite);
}

void UIParentsPage::AskReviewLater()
{
    const std::int64_t today = Today();
    // Asked on day 100, it stays quiet on day 159 and may ask again on day 160. Without a store it
    // leaves before the day is written.
    if (!Application::StoreReview() || today - Preferences::GetInt(KeyReviewAskedDay, NeverAsked) < ReviewIntervalDays)
        return;
    // Saved before the delay, so that closing and reopening the page in the meantime does not ask
    // twice.
    Preferences::SetInt(KeyReviewAskedDay, static_cast<int>(today));
    Preferences::Save();
    StartRoutine(AskReviewRoutine());
}
