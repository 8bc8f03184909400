#pragma once

#include "engine/scene/Component.h"

// Keeps its node on the part of the screen that no notch or system bar covers. Its parent must fill the screen.
class SafeAreaFitter final : public Component {
private:
    void OnEnable() override;
    void UpdateLayout() override;
};
