#pragma once

#include "game/PuzzleCatalogue.h"

#include <functional>

// What one tile of the collection shows.
struct CollectionEntry {
    using TapHandler = std::function<void(const CollectionEntry&)>;

    Ref<PuzzleScene> Scene;
    Ref<::Sprite> Sprite;
    CollectionStatus Status = CollectionStatus::Open;

    bool IsScene() const { return !!Scene; }
};
