#pragma once

#include "playtest/RunOptions.h"
#include "playtest/ScreenName.h"

#include <optional>

// How a scene or a celebration sits on the screen, measured on the real node tree of a run of its own. Sizes are in
// pixels, shares are of the screen's area.
struct LayoutFigures {
    std::string Screen;
    // The short side of the smallest bank piece, or of the smallest piece of a mini-game; none when there is none.
    std::optional<float> SmallestPiecePx;
    // The short side of the smallest cell's item; none in a celebration.
    std::optional<float> SmallestCellPx;
    // The picture of a scene; the card of a celebration's stage.
    float BoardShare = 0;
    float TrayShare = 0;
    // What the child must touch that lies under the HUD rectangle or off the screen, by name.
    std::vector<std::string> Blocked;

    // Only scenes and celebrations are measured.
    static LayoutFigures Measure(const RunOptions& options, const ScreenName& screen);
    // One line of JSON.
    std::string ToJson() const;
};
