/*
 * Switches the main menu between three states as the game reports events: the carousel of
 * categories, the back button during a scene, and the large play button after the celebration.
 * Each state sets the buttons it needs, and SetPlayButton handles the large one along with its
 * fade. _shownCategories mirrors the carousel's items, so an index from the carousel leads back to
 * its category. Update also halves the render rate while the menu stands idle.
 */
#include "ui/menu/UIMainMenu.h"

#include "engine/base/Easing.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FieldList.h"
#include "game/UIGameService.h"
#include "ui/UIBlurBackground.h"
#include "ui/UIGui.h"
#include "ui/menu/UICarousel.h"
#include "ui/pages/UIQuitPage.h"
#include "ui/widgets/UIAttention.h"

namespace {

constexpr float IdleSeconds = 20;

// Leaves out categories without an unlocked scene, which would have nothing to open.
std::vector<Ref<PuzzleCategory>> PlayableCategories()
{
    const UIGameService& game = *UIGameService::Instance();
    std::vector<Ref<PuzzleCategory>> playable;
    UIGameService::SceneList scenes;
    for (const Ref<PuzzleCategory>& category : game.Categories()) {
        game.GetUnlockedScenes(category, scenes);
        if (!scenes.empty())
            playable.push_back(category);
    }
    return playable;
}

void SetCenter(Node& button, Vec2 center)
{
    // A node is positioned by its pivot, so the offset from pivot to centre is taken off. For a
    // button 100 wide with its pivot at the left edge, x ends up 50 less than the centre.
    button.SetLocalPosition(center - button.Rect().Center());
}

bool HasInput()
{
    return Input::TouchCount() > 0 || Input::IsMouseHeld() || Input::IsAnyKeyHeld() || Input::WheelDelta() != Vec2(0);
}

} // namespace

void UIMainMenu::ListFields(FieldList& fields)
{
    fields.Add("_menu", _menu);
    fields.Add("_carousel", _carousel);
    fields.Add("_buttonBack", _buttonBack);
    fields.Add("_buttonPlay", _buttonPlay);
    fields.Add("_buttonPlaySmall", _buttonPlaySmall);
    fields.Add("_buttonQuit", _buttonQuit);
    fields.Add("_buttonParents", _buttonParents);
    fields.Add("_playAttention", _playAttention);
    fields.Add("_playButtonDelay", _playButtonDelay);
    fields.Add("_playButtonFadeDuration", _playButtonFadeDuration);
    fields.Add("_playButtonClickableAlpha", _playButtonClickableAlpha);
    fields.AddAction("OnReturnBack", *this, &UIMainMenu::OnReturnBack);
    fields.AddAction("OnPlayNext", *this, &UIMainMenu::OnPlayNext);
}

void UIMainMenu::Start()
{
    UIGameService& game = *UIGameService::Instance();
    game.SceneStarted.Subscribe(*this, &UIMainMenu::Hide);
    game.SceneCompleted.Subscribe(*this, &UIMainMenu::ShowPlaySmall);
    game.CelebrationFinished.Subscribe(*this, &UIMainMenu::ShowEndButtons);
    game.SceneClosed.Subscribe(*this, &UIMainMenu::Show);
    game.OpenAllChanged.Subscribe(*this, &UIMainMenu::OnOpenAllChanged);
    _carousel->Selected.Subscribe(*this, &UIMainMenu::OnCategorySelected);

    _buttonQuit->SetActive(UIQuitPage::IsOffered());
    // Without a quit button the parents button moves into its place, leaving no gap.
    if (!UIQuitPage::IsOffered())
        _buttonParents->SetPosition(_buttonQuit->Position());
    Show();
}

void UIMainMenu::Update()
{
    const float now = Time::RealNow();
    if (HasInput())
        _lastInput = now;
    // Any input resets the wait and brings back the full rate in the same frame. The hint, a
    // covering backdrop and a blur captured within the last second also keep it full.
    const bool idle = IsShown() && UIBlurBackground::CoveringCount() == 0 && !_carousel->IsHinting() &&
                      now - _lastInput >= IdleSeconds && now - UIBlurBackground::LastCaptureAt() > 1;
    // Sets the interval only when it differs. At 2, every second frame is rendered.
    if (const int wanted = idle ? 2 : 1; Screen::RenderInterval() != wanted)
        Screen::SetRenderInterval(wanted);
}

void UIMainMenu::Show()
{
    UIGui::Instance()->BringToFront();
    _shownCategories = PlayableCategories();
    std::vector<Ref<Sprite>> sprites;
    // Same order as _shownCategories, which OnCategorySelected relies on.
    for (const Ref<PuzzleCategory>& category : _shownCategories)
        sprites.push_back(category->ButtonSprite());

    _menu->SetActive(true);
    // Switched on before it gets its items, since SetItems may start the hint routine on it.
    _carousel->GetNode().SetActive(true);
    _carousel->SetItems(sprites);
    _buttonBack->SetActive(false);
    _buttonPlaySmall->SetActive(false);
    SetPlayButton(false);
}

void UIMainMenu::Hide()
{
    // Also stops the swipe hint, which hangs beside the carousel and not under it.
    _carousel->Clear();
    _menu->SetActive(false);
    UIGui::Instance()->BringToFront();
    _buttonBack->SetActive(true);
    _buttonPlaySmall->SetActive(false);
    SetPlayButton(false);
}

void UIMainMenu::ShowPlaySmall()
{
    UIGui::Instance()->BringToFront();
    _buttonPlaySmall->SetActive(true);
}

void UIMainMenu::ShowEndButtons()
{
    UIGui::Instance()->BringToFront();
    _buttonPlaySmall->SetActive(false);
    SetPlayButton(true);
}

void UIMainMenu::PlaceOverBank(const Node& area, bool atBottom)
{
    const Node& parent = *_buttonBack->Parent();
    const std::array<Vec2, 4> corners = area.WorldCorners();
    // Two opposite corners, brought into the space of the buttons' parent, are enough for the
    // rectangle.
    const Rectangle bank =
        Rectangle::FromCorners(parent.InverseTransformPoint(corners[0]), parent.InverseTransformPoint(corners[2]));
    const Vec2 back = _buttonBack->Size();
    const Vec2 play = _buttonPlaySmall->Size();
    if (atBottom) {
        // Side by side from the left edge. With that edge at -500, a gap of 20 and buttons 100 and
        // 80 wide, the centres are at -430 and -320.
        const float left = bank.x + HudGap;
        SetCenter(*_buttonBack, {left + back.x / 2, bank.Center().y});
        SetCenter(*_buttonPlaySmall, {left + back.x + HudGap + play.x / 2, bank.Center().y});
    } else {
        // Otherwise they are stacked from the top of the parent, centred across the bank.
        const float top = parent.Rect().Top() - HudMargin;
        SetCenter(*_buttonBack, {bank.Center().x, top - back.y / 2});
        SetCenter(*_buttonPlaySmall, {bank.Center().x, top - back.y - HudGap - play.y / 2});
    }
}

void UIMainMenu::OnCategorySelected(int index)
{
    if (index >= 0 && index < CountOf(_shownCategories))
        UIGui::Instance()->OpenCategory(_shownCategories[index]);
}

void UIMainMenu::OnReturnBack()
{
    UIGameService::Instance()->OnReturnBack();
}

void UIMainMenu::OnPlayNext()
{
    UIGameService::Instance()->StartNextInLoop();
}

void UIMainMenu::OnOpenAllChanged()
{
    // Rebuilds only when the list has really changed, so the carousel is otherwise left standing
    // as it is.
    if (IsShown() && PlayableCategories() != _shownCategories)
        Show();
}

void UIMainMenu::SetPlayButton(bool visible)
{
    // A fade still running would go on writing the alpha after the button has been hidden or shown
    // anew.
    _playFade.Stop();
    _playAttention->SetEnabled(false);
    _buttonPlay->SetActive(visible);
    // If this component is not active, the button skips the fade and appears at full alpha. Hiding
    // resets the alpha to 1 as well.
    if (visible && IsActiveAndEnabled())
        _playFade = StartRoutine(FadeInPlayButton());
    else
        SetPlayButtonAlpha(1);
}

// The button takes no taps until it can be seen well: the child may still be tapping where the mini-game was.
void UIMainMenu::SetPlayButtonAlpha(float alpha)
{
    const bool clickable = alpha >= _playButtonClickableAlpha;
    CanvasGroup& group = _buttonPlay->GetOrAdd<CanvasGroup>();
    group.SetAlpha(alpha);
    group.SetInteractable(clickable);
    group.SetBlocksHits(clickable);
    // The attention effect starts together with the taps, so it does not invite a tap that would
    // be ignored.
    _playAttention->SetEnabled(clickable);
}

Routine UIMainMenu::FadeInPlayButton()
{
    // Time starts below zero by the length of the delay, and the fade itself runs from 0 on. With
    // a delay of 1 s and a fade of 0.5 s the loop lasts 1.5 s.
    for (float time = -_playButtonDelay; time < _playButtonFadeDuration; time += Time::RealDelta()) {
        SetPlayButtonAlpha(SmoothStep(InverseLerp(0, _playButtonFadeDuration, time)));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the end, so full alpha is set here.
    SetPlayButtonAlpha(1);
}
