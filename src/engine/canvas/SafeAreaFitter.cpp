/*
 * Turns the screen's safe rectangle into fractions of the screen and uses them as anchors, with
 * the offsets zeroed once on enabling.
 */
#include "engine/canvas/SafeAreaFitter.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"

void SafeAreaFitter::OnEnable()
{
    GetNode().SetOffsets(Vec2(0), Vec2(0));
    UpdateLayout();
}

void SafeAreaFitter::UpdateLayout()
{
    const Vec2 screen(Screen::Width(), Screen::Height());
    const Rectangle safe = Screen::SafeArea();
    // A screen without size would make these divisions meaningless, so the earlier anchors stay.
    if (screen.x > 0 && screen.y > 0)
        GetNode().SetAnchors(safe.Min() / screen, safe.Max() / screen);
}
