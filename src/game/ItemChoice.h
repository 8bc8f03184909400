#pragma once

#include "game/PuzzleScene.h"

// Chooses an item for every cell of a scene, never two of a kind: the preferred items first, then at random from the
// most constrained cell on. It moves kinds about to fill what that left empty, and swaps items into better-shaped
// cells.
class ItemChoice {
public:
    using ItemList = std::vector<Ref<PuzzleItem>>;

    // `candidates` has a list for each cell.
    ItemChoice(const PuzzleScene& scene, const std::vector<ItemList>& candidates);

    // An item or null for each cell. Earlier preferred items go before later ones.
    ItemList PickItems(const ItemList& preferred);

private:
    struct Cell {
        const SceneItemCell* Source = nullptr;
        int CandidateCount = 0;
        // The candidates that fit at all, and how well.
        ItemList Fitting;
        std::vector<float> Fits;
        Ref<PuzzleItem> Picked;
        bool IsPreferred = false;

        float FitOf(Ref<PuzzleItem> item) const;
        bool CanSwap() const { return Picked && !IsPreferred; }
    };

    void PlacePreferredItems(const ItemList& preferred);
    std::vector<int> CellsByFit(const PuzzleItem& item) const;
    void FillMostConstrainedFirst();
    ItemList FreeCandidates(const Cell& cell) const;
    void FillLeftovers();
    void ArrangeByShape();
    static bool FitBetterSwapped(const Cell& a, const Cell& b);
    std::string Describe(const Cell& cell) const;

    const PuzzleScene& _scene;
    std::vector<Cell> _cells;
};
