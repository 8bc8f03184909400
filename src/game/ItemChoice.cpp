/*
 * Fills the cells in four passes over the shared `_cells`, each building on the picks of the one
 * before. Preferred items are matched to cells first and stay fixed from then on. A random greedy
 * pass fills what it can, a matching of cells to kinds then makes room for cells left empty, and
 * the last pass only trades items between cells.
 */
#include "game/ItemChoice.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/ItemKinds.h"
#include "game/Matching.h"
#include "game/PlacementName.h"
#include "game/SceneItemCell.h"

namespace {

// Keeps rounding noise from swapping two items back and forth.
constexpr float FitMargin = 0.001f;

} // namespace

float ItemChoice::Cell::FitOf(Ref<PuzzleItem> item) const
{
    // Zero also stands for an item that is not among the cell's fitting candidates, which is what
    // keeps ArrangeByShape from moving it there.
    const int index = IndexOf(Fitting, item);
    return index < 0 ? 0 : Fits[index];
}

ItemChoice::ItemChoice(const PuzzleScene& scene, const std::vector<ItemList>& candidates)
    : _scene(scene), _cells(scene.Cells().size())
{
    for (int i = 0; i < CountOf(_cells); ++i) {
        Cell& cell = _cells[i];
        cell.Source = &*scene.Cells()[i];
        // There must be a list for every cell, or at() throws.
        cell.CandidateCount = CountOf(candidates.at(i));
        if (cell.CandidateCount == 0)
            Log::Warning("No sprites for cell {}", Describe(cell));
        for (const Ref<PuzzleItem>& item : candidates[i]) {
            if (const float fit = cell.Source->GetZoneFit(*item, scene); fit > 0) {
                // Fitting and Fits grow together, as FitOf uses one index for both.
                cell.Fitting.push_back(item);
                cell.Fits.push_back(fit);
            }
        }
    }
}

ItemChoice::ItemList ItemChoice::PickItems(const ItemList& preferred)
{
    PlacePreferredItems(preferred);
    FillMostConstrainedFirst();
    FillLeftovers();
    ArrangeByShape();

    ItemList picked;
    for (const Cell& cell : _cells)
        picked.push_back(cell.Picked);
    return picked;
}

void ItemChoice::PlacePreferredItems(const ItemList& preferred)
{
    ItemList kept;
    std::vector<std::vector<int>> options;
    for (const Ref<PuzzleItem>& item : preferred) {
        // Of several preferred items of one kind, only the first is kept.
        if (!ItemKinds::IsTaken(*item, kept)) {
            kept.push_back(item);
            options.push_back(CellsByFit(*item));
        }
    }

    // Here the items are the seekers and the cells the targets, the reverse of FillLeftovers.
    Matching matching(std::move(options), CountOf(_cells));
    for (int i = 0; i < CountOf(kept); ++i)
        if (!matching.TryAssign(i))
            Log::Info("New item {} did not fit any free cell in scene: {}", kept[i]->DisplayName(), _scene.Name());
    // Read only once all items have been tried, since a later item can move an earlier one to
    // another cell.
    for (int i = 0; i < CountOf(kept); ++i) {
        if (const int cell = matching.TargetOf(i); cell != Matching::None) {
            _cells[cell].Picked = kept[i];
            _cells[cell].IsPreferred = true;
        }
    }
}

// Measures the item against the cells themselves and not their candidate lists, so a preferred
// item can land in a cell that does not list it.
std::vector<int> ItemChoice::CellsByFit(const PuzzleItem& item) const
{
    const auto fit = [&](int cell) { return _cells[cell].Source->GetZoneFit(item, _scene); };
    std::vector<int> cells;
    for (int i = 0; i < CountOf(_cells); ++i)
        if (_cells[i].Source->Takes(item, _scene) && fit(i) > 0)
            cells.push_back(i);
    std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) { return fit(a) > fit(b); });
    return cells;
}

void ItemChoice::FillMostConstrainedFirst()
{
    // Each round fills one cell and then counts afresh, because that pick may have used up a kind
    // that other cells were counting on.
    for (;;) {
        Cell* chosen = nullptr;
        int fewest = 0;
        int ties = 0;
        for (Cell& cell : _cells) {
            const int count = cell.Picked ? 0 : CountOf(FreeCandidates(cell));
            // Skips filled cells and those with nothing free. The latter are left to
            // FillLeftovers.
            if (count == 0 || (chosen && count > fewest))
                continue;
            ties = count == fewest ? ties + 1 : 1;
            fewest = count;
            // Picks evenly among ties in one pass: the first is always taken, the second replaces
            // it with a chance of 1/2, the third with 1/3, so each of three ends up with 1/3.
            if (Random::Index(ties) == 0)
                chosen = &cell;
        }
        if (!chosen)
            return;
        chosen->Picked = Random::Pick(FreeCandidates(*chosen));
    }
}

ItemChoice::ItemList ItemChoice::FreeCandidates(const Cell& cell) const
{
    ItemList used;
    for (const Cell& other : _cells)
        if (other.Picked)
            used.push_back(other.Picked);
    return Filtered(cell.Fitting, [&](Ref<PuzzleItem> item) { return !ItemKinds::IsTaken(*item, used); });
}

void ItemChoice::FillLeftovers()
{
    ItemKinds kinds(ItemKinds::Otherwise::SamePicture);
    std::vector<std::vector<int>> options;
    std::vector<int> pickedKinds;
    for (const Cell& cell : _cells) {
        options.emplace_back();
        for (const Ref<PuzzleItem>& item : cell.Fitting)
            options.back().push_back(kinds.NumberOf(*item));
        // Remembers the kinds from before the matching, to tell later which cells were moved.
        pickedKinds.push_back(cell.Picked ? kinds.NumberOf(*cell.Picked) : Matching::None);
    }

    Matching matching(std::move(options), kinds.Count());
    for (int i = 0; i < CountOf(_cells); ++i) {
        if (_cells[i].Picked)
            matching.Assign(i, pickedKinds[i]);
        // With no options left, a preferred cell cannot be moved on to free its kind for another.
        if (_cells[i].IsPreferred)
            matching.Pin(i);
    }
    // Say cell A holds kind 0 but could take 1, and empty cell B takes only 0. Trying B moves A to
    // 1 and gives 0 to B.
    for (int i = 0; i < CountOf(_cells); ++i)
        if (const Cell& cell = _cells[i]; !cell.Picked && !cell.Fitting.empty() && !matching.TryAssign(i))
            Log::Warning("No free item for cell {} - {} candidates, all taken by other cells", Describe(cell),
                         cell.CandidateCount);

    for (int i = 0; i < CountOf(_cells); ++i) {
        const auto isOfNewKind = [&](Ref<PuzzleItem> item) { return kinds.NumberOf(*item) == matching.TargetOf(i); };
        // Cells whose kind is unchanged keep their very item. The others draw one of the new kind,
        // which came from their own Fitting, so there is at least one.
        if (matching.TargetOf(i) != pickedKinds[i])
            _cells[i].Picked = Random::Pick(Filtered(_cells[i].Fitting, isOfNewKind));
    }
}

void ItemChoice::ArrangeByShape()
{
    bool swapped = true;
    // Stops after a sweep without a swap. The cap, 25 sweeps for five cells, bounds the loop in
    // any case.
    for (std::size_t sweep = 0; swapped && sweep < _cells.size() * _cells.size(); ++sweep) {
        swapped = false;
        for (auto a = _cells.begin(); a != _cells.end(); ++a) {
            for (auto b = a + 1; b != _cells.end(); ++b) {
                if (a->CanSwap() && b->CanSwap() && FitBetterSwapped(*a, *b)) {
                    std::swap(a->Picked, b->Picked);
                    swapped = true;
                }
            }
        }
    }
}

// The worse of the two fits decides, and then their sum.
bool ItemChoice::FitBetterSwapped(const Cell& a, const Cell& b)
{
    const Vec2 now(a.FitOf(a.Picked), b.FitOf(b.Picked));
    const Vec2 swapped(a.FitOf(b.Picked), b.FitOf(a.Picked));
    const float worstSwapped = std::min(swapped.x, swapped.y);
    // With fits of 0.9 and 0.4 now and 0.6 and 0.6 swapped, the worse one gains 0.2, so they swap
    // although the sum falls from 1.3 to 1.2.
    const float gain = worstSwapped - std::min(now.x, now.y);
    if (worstSwapped <= 0 || gain < -FitMargin)
        return false;
    // If the worse fit stays about level, as from 0.5 and 0.6 to 0.5 and 0.9, the larger sum
    // decides.
    return gain > FitMargin || swapped.x + swapped.y > now.x + now.y + FitMargin;
}

std::string ItemChoice::Describe(const Cell& cell) const
{
    return fmt::format("{} / {} / {} in scene: {}", cell.Source->AcceptedTypes(), _scene.SceneTypes(),
                       PlacementName(cell.Source->Placement()), _scene.Name());
}
