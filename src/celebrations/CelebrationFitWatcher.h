#pragma once

#include "celebrations/CelebrationGame.h"

// Refits a celebration's stage when the screen has changed, whichever frame callbacks the game itself overrides.
class CelebrationFitWatcher final : public Component {
public:
    void Init(CelebrationGame& owner) { _game = owner; }

private:
    void LateUpdate() override { _game->RefitIfResized(); }

    Ref<CelebrationGame> _game;
};
