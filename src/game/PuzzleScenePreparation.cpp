// Choosing a scene's items, and laying their pieces out in the bank.
#include "core/progress/ProgressService.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/canvas/AspectFitter.h"
#include "engine/canvas/SafeAreaFitter.h"
#include "engine/scene/FieldValue.h"
#include "engine/storage/Resources.h"
#include "game/BankItem.h"
#include "game/ItemChoice.h"
#include "game/OutlineBaker.h"
#include "game/PuzzleScene.h"
#include "game/SceneItemCell.h"
#include "game/SceneLayout.h"
#include "game/UIGameService.h"
#include "ui/UIGui.h"

#include <numeric>

namespace {

// Each cell bakes an outline, which is too slow to do for all of them in one frame.
constexpr int CellsPerFrame = 2;

// A fitter fits at once when it is enabled.
void Refit(Component& fitter)
{
    fitter.SetEnabled(false);
    fitter.SetEnabled(true);
}

} // namespace

// The order of the stages matters. Items are chosen and their pictures awaited first, and cells
// without a picture are dropped before the common fit is taken, so that an item that will not
// appear cannot shrink the others. Only then is the layout repeated for the items that remain, and
// the pieces are made to its sizes.
Routine PuzzleScene::Prepare(Ref<Template> bankItemTemplate, Ref<Template> itemViewTemplate)
{
    Clear();
    ApplyLayout();
    if (_cells.empty()) {
        Log::Warning("Scene has no cells: {}", Name());
        co_return;
    }

    std::vector<FilledCell> filled = ChooseItems();
    HideUnlistedCells();
    std::vector<SecretContent::ArtRequest> pictures;
    for (const FilledCell& cell : filled) {
        // The pictures of the pieces are what the load waits for in a browser, before any other picture it shows.
        Resources::Need(cell.Item->PictureFile());
        if (cell.Item->IsStoredArt())
            pictures.push_back(cell.Item->ArtRequest());
    }
    if (!pictures.empty())
        co_await SecretContent::Preload(pictures);
    std::vector<int> absent;
    co_await AwaitPlainPictures(filled, absent);
    DropCellsWithoutPicture(filled, absent);
    if (filled.empty())
        throw ContentError("Scene has no items to place: " + Name());
    // Must come before the second layout, which reckons the halo's width with the _sceneFit that
    // is set here.
    FitItemsToCells(filled);
    ShowLayoutTheItems(filled);

    const int count = CountOf(filled);
    std::vector<int> slots(count);
    std::iota(slots.begin(), slots.end(), 0);
    // A shuffle of 0 to count - 1 gives each piece a slot of its own, without the bank showing the
    // order of the cells: three pieces may get slots 2, 0, 1.
    Random::Shuffle(slots);
    for (int i = 0; i < count; ++i) {
        CreatePiece(filled[i], slots[i], count, *bankItemTemplate, *itemViewTemplate);
        // With five pieces, the routine pauses after the second and the fourth.
        if ((i + 1) % CellsPerFrame == 0)
            co_await NextFrame();
    }

    // This was 0 until now, which kept LateUpdate from laying out a half-filled bank during the
    // frames in which the loop paused.
    _bankSlotCount = count;
    // The bank or the button may have moved during those frames, so the pieces made early are
    // placed again together with the rest.
    PlaceBankItems();
    if (!ProgressService::IsHintShown(HintKey))
        _hintRoutine = StartRoutine(HintRoutine());
}

void PuzzleScene::Clear()
{
    // The hint follows one of the pieces, so it ends before they are destroyed.
    StopHint();
    for (const WaitingPiece& waiting : _bank)
        if (waiting.Piece)
            waiting.Piece->GetNode().Destroy();
    // Each cell gets an entry, even one that will have no piece, because a piece's id indexes this
    // list directly.
    _bank.assign(_cells.size(), {});
    _bankSlotCount = 0;
    _targetCount = 0;
    _filledCount = 0;
    _sceneFit = 1;
}

void PuzzleScene::ApplyLayout()
{
    if (_safeArea)
        Refit(*_safeArea);
    Refit(_background->GetNode().Get<AspectFitter>());
    _layout->Apply();
    // Comes after Apply, because it places the interface by the area and the bank side that the
    // layout has settled on.
    UIGui::Instance()->PlaceOverBank(_layout->HudArea(), _layout->BankAtBottom());
}

// The picture grows as far as the items let it, and the tray as far as its pieces need.
void PuzzleScene::ShowLayoutTheItems(const std::vector<FilledCell>& filled)
{
    const Node& picture = _background->GetNode();
    // Sizes are handed to the layout as fractions of this height: at 1000, an item 470 high
    // becomes 0.47. Before the layout has an item height, the picture's own height serves.
    const float height = _layout->ItemHeight() > 0 ? _layout->ItemHeight() : picture.Size().y;
    // A screen without area has nothing to measure by.
    if (!(height > 0) || !(picture.Size().x > 0))
        return;
    // Done before the loop, which measures the anchors from where the cells stand.
    _layout->ReleaseCells();
    SceneLayout::Contents contents;
    contents.BankGap = _bankGap;
    const float halo = OutlineBaker::HaloWidth(StandardItemSize() * _sceneFit) / height;
    for (const FilledCell& cell : filled) {
        const SceneItemCell& target = *_cells[cell.Index];
        const Vec2 size = target.GetItemSize(*cell.Item, *this) / height;
        const Vec2 pivot = target.GetItemPivot(*cell.Item);
        // The cell's pivot as a fraction of the picture, counted from its minimum corner. In a
        // picture 1600 wide with its origin in the middle, x = 400 gives (400 + 800) / 1600 =
        // 0.75.
        const Vec2 anchor =
            (picture.InverseTransformPoint(target.WorldPivot()) - picture.Rect().Min()) / picture.Size();
        // The item's extent is taken relative to its pivot, then widened by the halo: a width of
        // 0.4 with the pivot at 0.5 runs from -0.2 to 0.2, and a halo of 0.02 makes that -0.22 to
        // 0.22. The piece's size below goes in without the halo.
        contents.Items.push_back({anchor, Rectangle::FromCorners(-pivot * size, (1.f - pivot) * size).Grown(halo)});
        contents.Pieces.push_back(size);
        contents.Cells.push_back(target.GetNode());
    }
    _layout->SetContents(std::move(contents));
    ApplyLayout();
}

std::vector<PuzzleScene::FilledCell> PuzzleScene::ChooseItems()
{
    UIGameService& game = *UIGameService::Instance();
    // One list per cell, in the order of _cells, so that picked[i] below belongs to _cells[i].
    std::vector<ItemChoice::ItemList> candidates;
    for (const Ref<SceneItemCell>& cell : _cells)
        candidates.push_back(game.GetItems(cell->AcceptedTypes(), _sceneType, cell->Placement()));
    ItemChoice::ItemList preferred;
    // The fresh sprite is used up only when preferred items were taken for this scene.
    if (game.TakePreferredItems(*this, preferred))
        game.ConsumeFreshSprite();
    const ItemChoice::ItemList picked = ItemChoice(*this, candidates).PickItems(preferred);

    std::vector<FilledCell> filled;
    for (int i = 0; i < CountOf(_cells); ++i) {
        _cells[i]->GetNode().SetActive(!!picked[i]);
        // The cell's index is stored because the list has no gaps: if cells 0 and 2 get items, the
        // second entry has index 2.
        if (picked[i])
            filled.push_back({i, picked[i]});
    }
    return filled;
}

void PuzzleScene::HideUnlistedCells()
{
    // The search goes through the nodes rather than the list, since a cell that is not listed
    // would get no piece and stand there unfilled.
    for (SceneItemCell* cell : GetNode().FindAllBelow<SceneItemCell>()) {
        if (!Contains(_cells, Ref<SceneItemCell>(cell))) {
            Log::Warning("Cell {} is not in the cell list of scene {} - hidden", cell->GetNode().Name(), Name());
            cell->GetNode().SetActive(false);
        }
    }
}

// In a browser, the file of a plain picture may still be on its way. One that has not come by the time the load stops
// waiting for it would leave its piece blank, so its cell is noted in `absent`.
Routine PuzzleScene::AwaitPlainPictures(const std::vector<FilledCell>& filled, std::vector<int>& absent)
{
    if (!Resources::ArriveLater())
        co_return;
    struct PlainRead {
        int Index;
        std::string File;
        ResourceRequest Read;
    };
    // All reads start before the wait begins, so it lasts as long as the slowest and not as long
    // as their sum. Stored pictures are left out, as Prepare has already preloaded them.
    std::vector<PlainRead> reads;
    for (const FilledCell& cell : filled)
        if (std::string file = cell.Item->PictureFile(); !cell.Item->IsStoredArt() && !file.empty())
            reads.push_back({cell.Index, file, Resources::ReadAsync(file)});
    // Without any reads this is true at once, and no frame is lost.
    while (!AllOf(reads, [](const PlainRead& plain) { return plain.Read.IsDone(); }))
        co_await NextFrame();
    // One that still trickles in is as good as absent: the load waits for it no longer.
    for (PlainRead& plain : reads)
        if (!plain.Read.Take() || Resources::IsOnItsWay(plain.File))
            absent.push_back(plain.Index);
}

void PuzzleScene::DropCellsWithoutPicture(std::vector<FilledCell>& filled, const std::vector<int>& absent)
{
    // Goes backwards so that an erase moves only entries that have been checked.
    for (int i = CountOf(filled) - 1; i >= 0; --i) {
        // The missing sprite catches pictures of either kind, the list only plain files that did
        // not arrive.
        if (!filled[i].Item->Sprite() || Contains(absent, filled[i].Index)) {
            // The art store has already said why one of its pictures stays hidden.
            if (!filled[i].Item->IsStoredArt())
                Log::Warning("Scene {}: no picture for item {}, its cell is hidden", Name(),
                             filled[i].Item->DisplayName());
            _cells[filled[i].Index]->GetNode().SetActive(false);
            filled.erase(filled.begin() + i);
        }
    }
}

// All items shrink together, so that they keep their sizes relative to each other.
void PuzzleScene::FitItemsToCells(const std::vector<FilledCell>& filled)
{
    // Starting at 1 means that items shrink but do not grow: fits of 0.9, 0.7 and 1.2 give 0.7.
    float fit = 1;
    for (const FilledCell& cell : filled)
        fit = std::min(fit, _cells[cell.Index]->GetZoneFit(*cell.Item, *this));
    // The floor wins over the fit. With a minimum of 0.8, that 0.7 becomes 0.8, and the tightest
    // item is then larger than its zone allows.
    _sceneFit = std::max(fit, UIGameService::Instance()->MinSceneFit());
}

void PuzzleScene::CreatePiece(const FilledCell& filled, int slot, int slotCount, const Template& bankItemTemplate,
                              const Template& itemViewTemplate)
{
    SceneItemCell& cell = *_cells[filled.Index];
    BankItem& piece = bankItemTemplate.Instantiate<BankItem>(GetNode());
    // Stored before GetBankPlace, which reads the slot and the jitter from the entry. The jitter
    // is drawn once and kept, so a new layout does not scatter the pieces afresh.
    _bank[filled.Index] = {piece, slot, Random::Range(-1, 1)};
    const Vec2 size = cell.GetItemSize(*filled.Item, *this);
    const BankLayout::Place place = GetBankPlace(_bank[filled.Index], slotCount, size);
    piece.Init(*this, filled.Index, filled.Item, itemViewTemplate, place.Position, size,
               cell.GetItemPivot(*filled.Item), place.Scale);
    // The piece is initialised first, because the cell is given it here.
    cell.Init(filled.Index, piece, _cellFillColor, *this, itemViewTemplate);
    ++_targetCount;
}

void PuzzleScene::LateUpdate()
{
    if (_bankSlotCount == 0)
        return;
    const auto corners = BankAndButtonCorners();
    // Compares squared lengths, so a corner that moves by less than 0.00001 in world space counts
    // as still, and rounding does not cause a new layout.
    const auto isStill = [](Vec2 now, Vec2 before) { return LengthSquared(now - before) < 1e-10f; };
    if (!std::equal(corners.begin(), corners.end(), _laidOutCorners.begin(), isStill))
        PlaceBankItems();
}

void PuzzleScene::PlaceBankItems()
{
    // The interface goes first, since the back button's rectangle enters into each piece's place.
    UIGui::Instance()->PlaceOverBank(_layout->HudArea(), _layout->BankAtBottom());
    for (const WaitingPiece& waiting : _bank) {
        if (!waiting.Piece)
            continue;
        BankItem& piece = *waiting.Piece;
        // The size is worked out again because it can change with the layout, and the place in the
        // bank depends on it.
        const Vec2 size = _cells[piece.Id()]->GetItemSize(*piece.Item(), *this);
        const BankLayout::Place place = GetBankPlace(waiting, _bankSlotCount, size);
        piece.Resize(size);
        piece.SetBankPlace(place.Position, place.Scale);
    }
    // Read after the interface has been placed; corners taken earlier would make the next
    // LateUpdate see that move as a change and lay out once more.
    _laidOutCorners = BankAndButtonCorners();
}

// In world space.
BankLayout::Place PuzzleScene::GetBankPlace(const WaitingPiece& waiting, int slotCount, Vec2 itemSize) const
{
    const auto button = UIGui::Instance()->BackButtonRect().WorldCorners();
    // BankLayout works in the bank's own space, so two opposite corners of the button are brought
    // into it, and the resulting position is taken back to world space at the end.
    const Rectangle buttonInBank = Rectangle::FromCorners(_bankRect->InverseTransformPoint(button[0]),
                                                          _bankRect->InverseTransformPoint(button[2]));
    const BankLayout layout{_bankRect->Rect(), buttonInBank, _layout->BankAtBottom(),
                            _bankGap,          _bankJitter,  _layout->BankGrowth()};
    const BankLayout::Place place = layout.GetBankPlace(waiting.Slot, slotCount, itemSize, waiting.Jitter);
    return {_bankRect->TransformPoint(place.Position), place.Scale};
}

std::array<Vec2, 4> PuzzleScene::BankAndButtonCorners() const
{
    const auto bank = _bankRect->WorldCorners();
    const auto button = UIGui::Instance()->BackButtonRect().WorldCorners();
    // Two opposite corners each are enough to notice when the bank or the button moves or changes
    // size. The order must stay the same, as LateUpdate compares them one by one.
    return {bank[0], bank[2], button[0], button[2]};
}
