/*
 * Carries out a player's steps by waiting until Sight reports that the screen is ready, and then
 * touching it through the driver. A round usually runs from OpenCategory and TapOnPage to WinScene
 * and AwaitAftermath, then through PlayCelebration if there is one, and on with GoToNextScene or
 * GoHome. What does not work out ends in an exception, so a caller that gets control back can rely
 * on the step.
 */
#include "playtest/Bot.h"

#include "celebrations/CelebrationGame.h"
#include "engine/base/Lists.h"
#include "engine/base/Printable.h"
#include "engine/canvas/Button.h"
#include "game/BankItem.h"
#include "game/SceneItemCell.h"
#include "playtest/CelebrationPlayer.h"
#include "playtest/Sight.h"
#include "ui/UIPage.h"
#include "ui/menu/UICarousel.h"
#include "ui/menu/UICarouselItem.h"

namespace {

// The item that is drawn last stands at the front.
UICarouselItem& FrontItem(const UICarousel& carousel)
{
    return *Sight::AllActive<UICarouselItem>(carousel.GetNode()).back();
}

bool Shows(const UICarouselItem& item, const PuzzleCategory& category)
{
    // A category is known by the picture on its button, so two categories with the same sprite
    // could not be told apart.
    return AnyOf(Sight::AllActive<Image>(item.GetNode()),
                 [&](const Image* image) { return image->GetSprite() == category.ButtonSprite(); });
}

// Null when the page has none.
Node* FindButton(std::string_view name)
{
    // A page must be showing; the callers make sure of that first.
    const auto buttons = Sight::AllActive<Button>(Sight::Page()->GetNode());
    const auto* found = FindIf(buttons, [&](const Button* button) { return button->GetNode().Name() == name; });
    return found ? &(*found)->GetNode() : nullptr;
}

} // namespace

void Bot::OpenCategory(const PuzzleCategory& category)
{
    _driver.WaitFor("the menu", Sight::IsInMenu);
    const UICarousel& carousel = *Sight::FirstActive<UICarousel>();
    const Vec2 middle = carousel.GetNode().WorldCenter();
    for (int turns = 0; !Shows(FrontItem(carousel), category); ++turns) {
        // After as many turns as there are items, each has been at the front once. With five items
        // the bot drags five times, looks once more and gives up.
        if (turns == carousel.Count())
            throw std::runtime_error("The carousel does not turn to " + Printable(category.Name()));
        _driver.Drag(middle + Vec2(200, 0), middle - Vec2(200, 0));
        // The front item can only be told once the turn has come to rest.
        _driver.Wait(0.7s);
    }
    TapButton(FrontItem(carousel).GetNode());
    _driver.WaitFor("the category page", [] { return Sight::IsPageShown("Category"); });
}

void Bot::TapButton(const Node& button)
{
    // A button may still be covered or fading in, and a tap at that moment would be lost.
    _driver.WaitFor(button.Path() + " to take a tap", [&] { return Sight::CanPress(button); });
    _driver.Tap(button);
}

void Bot::TapOnPage(std::string_view button)
{
    _driver.WaitFor(fmt::format("a page with the button {}", button),
                    [&] { return Sight::Page() && FindButton(button); });
    TapButton(*FindButton(button));
}

void Bot::AwaitScene()
{
    // The scene can already exist while the loading screen still covers it, so both are asked.
    _driver.WaitFor("a scene", [] { return Sight::Scene() && !Sight::IsLoading(); });
}

void Bot::WinScene()
{
    AwaitScene();
    const Ref<PuzzleScene> scene = Sight::Scene();
    for (const Ref<SceneItemCell>& cell : scene->Cells()) {
        // A cell with no waiting piece gets no drag, and must then be filled already to pass the
        // check below.
        if (const Ref<BankItem> piece = cell->BankItem())
            _driver.Drag(piece->VisualCenter(), cell->VisualCenter());
        if (!cell->IsFilled())
            throw std::runtime_error(
                fmt::format("Scene {}: {} stays empty", Printable(scene->Name()), Printable(cell->GetNode().Name())));
    }
}

void Bot::AwaitAftermath()
{
    _driver.WaitFor("what follows the win",
                    [] { return Sight::Celebration() || Sight::Page() || Sight::HudButton("Play").IsActive(); });
}

void Bot::PlayCelebration(const Driver::Condition& shouldStop)
{
    // Needs a celebration that is showing, so AwaitAftermath belongs before this call.
    CelebrationPlayer(_driver, *Sight::Celebration(), shouldStop).Play();
}

void Bot::GoToNextScene()
{
    if (Sight::Page())
        TapOnPage("Next");
    else
        TapButton(Sight::HudButton("Play"));
    // Without this wait AwaitScene could return at once, with the scene that was just won.
    _driver.WaitFor("the loading screen", Sight::IsLoading);
    AwaitScene();
}

void Bot::GoHome()
{
    constexpr int DeepestNesting = 6;
    for (int steps = 0; !Sight::IsInMenu(); ++steps) {
        // Checked before acting, so six steps back are allowed and the need for a seventh is an
        // error.
        if (steps == DeepestNesting)
            throw std::runtime_error("The way back to the menu does not end");
        // While a scene loads there is nothing to press, so the loading is waited out and counts
        // as a step.
        if (Sight::IsLoading())
            AwaitScene();
        else if (Sight::Page())
            LeavePage();
        else
            TapButton(Sight::HudButton("Back"));
    }
}

void Bot::LeavePage()
{
    // The first name found wins: a page with both Home and Close is left by Home.
    for (const char* way : {"Home", "Close", "Stay", "Later"})
        if (FindButton(way))
            return TapOnPage(way);
    throw std::runtime_error("No button leaves the page " + Printable(Sight::Page()->GetNode().Name()));
}
