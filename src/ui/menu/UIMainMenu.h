#pragma once

#include "engine/scene/Node.h"

class CanvasGroup;
class PuzzleCategory;
class UIAttention;
class UICarousel;

// The screen with the carousel of categories, and the buttons that stay over a scene: back, and the two that play on.
// Left alone for a while, it draws only every second frame.
class UIMainMenu final : public Component {
public:
    void ListFields(FieldList& fields) override;

    bool IsShown() const { return _menu->IsActive(); }
    void Show();
    void Hide();
    void ShowPlaySmall();
    void ShowEndButtons();

    // Between the buttons over a bank and the edges, in their parent's units.
    static constexpr float HudMargin = 30;
    static constexpr float HudGap = 14;

    Node& BackButtonRect() const { return *_buttonBack; }
    Node& PlaySmallRect() const { return *_buttonPlaySmall; }
    // Puts those two buttons at the start of a scene's bank.
    void PlaceOverBank(const Node& area, bool atBottom);

private:
    void Start() override;
    void Update() override;

    void OnCategorySelected(int index);
    void OnReturnBack();
    void OnPlayNext();
    void OnOpenAllChanged();
    void SetPlayButton(bool visible);
    void SetPlayButtonAlpha(float alpha);
    Routine FadeInPlayButton();

    Ref<Node> _menu;
    Ref<UICarousel> _carousel;
    Ref<Node> _buttonBack;
    Ref<Node> _buttonPlay;
    Ref<Node> _buttonPlaySmall;
    Ref<Node> _buttonQuit;
    Ref<Node> _buttonParents;
    Ref<UIAttention> _playAttention;
    float _playButtonDelay = 0.2f;
    float _playButtonFadeDuration = 0.8f;
    float _playButtonClickableAlpha = 0.9f;

    RoutineHandle _playFade;
    std::vector<Ref<PuzzleCategory>> _shownCategories;
    float _lastInput = 0;
};
