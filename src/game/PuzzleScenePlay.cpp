// Placing pieces, the hand that shows how, and the wave of a finished scene.
#include "core/pools/PoolService.h"
#include "core/pools/PooledParticleEffect.h"
#include "core/progress/ProgressService.h"
#include "core/sound/SoundService.h"
#include "engine/base/Easing.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "game/BankItem.h"
#include "game/PuzzleScene.h"
#include "game/SceneItemCell.h"
#include "game/UIGameService.h"
#include "ui/widgets/UITapHint.h"

namespace {

// In real seconds, like the other times below.
constexpr float HintDelay = 0.8f;
// The hand rests on the piece, glides to the cell, and rests there.
constexpr float HintPress = 0.5f;
constexpr float HintMove = 1.4f;
// One round of the hand takes 0.5 + 1.4 + 0.6 = 2.5 seconds.
constexpr float HintHold = 0.6f;

constexpr float WinHopDuration = 0.42f;
constexpr float WinHopStagger = 0.09f;
constexpr float WinHopScale = 1.22f;

float WorldScaleOf(const Component& component)
{
    // A mirrored node has a negative x scale, but the callers need a length.
    return std::abs(component.GetNode().WorldScale().x);
}

} // namespace

Ref<SceneItemCell> PuzzleScene::GetSnapCell(const BankItem& piece) const
{
    const int id = piece.Id();
    // A piece's id is the index of its cell, in _bank as in _cells; Clear makes both the same
    // length. An entry without a piece belongs to a cell that got none or whose piece is already
    // placed.
    if (id < 0 || id >= CountOf(_bank) || !_bank[id].Piece || _cells[id]->IsFilled())
        return nullptr;
    // The cell's world scale turns the standard size into world units, in which the centres are
    // compared. The item's own size plays no part, so a small piece snaps from as far away as a
    // large one.
    const float reach = StandardItemSize() * WorldScaleOf(*_cells[id]) * UIGameService::Instance()->SnapFactor();
    return Distance(_cells[id]->VisualCenter(), piece.VisualCenter()) <= reach ? _cells[id] : nullptr;
}

bool PuzzleScene::PlaceBankItem(BankItem& piece)
{
    const Ref<SceneItemCell> cell = GetSnapCell(piece);
    // The cell can still refuse a piece that is near enough; the bank and the counts are then left
    // as they were.
    if (!cell || !cell->TryAccept(piece))
        return false;
    // From here on the scene no longer treats the piece as waiting: a new layout does not move it,
    // the hint does not choose it, and GetSnapCell answers null for it.
    _bank[piece.Id()].Piece = nullptr;
    StopHint();
    ProgressService::MarkHintShown(HintKey);
    // The target is the number of pieces created, so cells that were hidden for want of an item do
    // not hold up the end.
    if (++_filledCount == _targetCount)
        UIGameService::Instance()->OnSceneComplete();
    SpawnPlaceEffect(*cell);
    SoundService::Play(SoundService::Sound::Place);
    return true;
}

// A scene has fewer children than either sibling index, so the last piece to ask would otherwise end up on top.
void PuzzleScene::KeepDraggedPiecesOnTop()
{
    for (const WaitingPiece& waiting : _bank)
        if (waiting.Piece && waiting.Piece->IsDragging())
            waiting.Piece->GetNode().SetSiblingIndex(UIGameService::BankItemDragSibling);
}

void PuzzleScene::CollectPlacedSprites(std::vector<Ref<Sprite>>& result) const
{
    result.clear();
    // The sprites come in the order of the cells, and one that fills two cells is listed once.
    for (const Ref<SceneItemCell>& cell : _cells)
        if (const Ref<Sprite> sprite = cell->PlacedSprite(); sprite && !Contains(result, sprite))
            result.push_back(sprite);
}

void PuzzleScene::SpawnPlaceEffect(const SceneItemCell& cell)
{
    const Ref<Template> source = UIGameService::Instance()->GetPlaceEffect(_sceneType, cell.Placement());
    if (!source)
        return;
    const bool isPooled = source->Root().TryGet<PooledParticleEffect>();
    Node& effect = isPooled ? PoolService::Get<PooledParticleEffect>(*source, GetNode()).GetNode()
                            : source->Instantiate(GetNode());
    effect.SetWorldPosition(cell.VisualCenter());
    const float size = std::max(cell.ViewSize().x, cell.ViewSize().y) * WorldScaleOf(cell);
    // The effect is a child of the scene, so the scene's own scale is divided out: at a scene
    // scale of 0.5 the effect's scale is twice as large as at 1. If either value is 0, the scale
    // is left alone.
    if (size > 0 && WorldScaleOf(*this) > 0)
        effect.SetScale(size / (WorldScaleOf(*this) * PooledParticleEffect::DesignSize));
    if (isPooled)
        effect.Get<PooledParticleEffect>().Play();
}

void PuzzleScene::ReleasePooledEffects()
{
    for (PooledParticleEffect* effect : GetNode().FindAllBelow<PooledParticleEffect>())
        PoolService::Release(effect);
}

void PuzzleScene::PlayWinWave()
{
    if (_cells.empty())
        return;
    // A wave that is cut short leaves its cells in mid-hop.
    if (!_winWave) {
        // Read in mid-hop, a resting scale of 1 could be taken for 1.22 and the cell would stay
        // enlarged. While the handle still holds a wave, the scales read earlier are used again.
        _restingScales.clear();
        for (const Ref<SceneItemCell>& cell : _cells)
            _restingScales.push_back(cell->GetNode().Scale());
    }
    _winWave.Stop();
    _winWave = StartRoutine(WinWaveRoutine());
}

Routine PuzzleScene::WinWaveRoutine()
{
    const int count = CountOf(_cells);
    // The last cell starts after all the staggers and then needs a whole hop: ten cells take 9 *
    // 0.09 + 0.42 = 1.23 seconds.
    const float total = (count - 1) * WinHopStagger + WinHopDuration;
    for (float time = Time::RealDelta(); time < total; time += Time::RealDelta()) {
        for (int i = 0; i < count; ++i) {
            // Cell 2 starts at 0.18 and is halfway through its hop at 0.39, as (0.39 - 0.18) /
            // 0.42 = 0.5. A cell whose turn has not come gets a negative value.
            const float hop = Arch((time - i * WinHopStagger) / WinHopDuration);
            _cells[i]->GetNode().SetScale(_restingScales[i] * Lerp(1.f, WinHopScale, hop));
        }
        co_await NextFrame();
    }
    // The last frame of the loop falls somewhere before the end, so the exact scales are put back
    // here.
    for (int i = 0; i < count; ++i)
        _cells[i]->GetNode().SetScale(_restingScales[i]);
}

Routine PuzzleScene::HintRoutine()
{
    co_await WaitRealSeconds(HintDelay);
    // Chosen once for the whole hint, which is enough because placing any piece stops this
    // routine.
    const Ref<BankItem> piece = FirstPieceInBank();
    _hintTarget = GetNode().CreateChild("HintTarget");
    _hintTarget->SetWorldPosition(piece->VisualCenter());
    _hint = UITapHint::Create(GetNode());
    _hint->Follow(*_hintTarget);
    _hint->SetDragging(true);

    for (float time = 0;;) {
        const bool isShown = !IsAnyPieceDragged();
        _hint->GetNode().SetActive(isShown);
        if (isShown) {
            _hint->GetNode().SetAsLastSibling();
            // At 1.2 seconds into a round, (1.2 - 0.5) / 1.4 = 0.5, and the hand is halfway. Below
            // 0 and above 1 are the two rests.
            const float way = SmoothStep((Repeat(time, HintPress + HintMove + HintHold) - HintPress) / HintMove);
            // Both ends are read anew in each frame, so the hand follows when the bank is laid out
            // again.
            _hintTarget->SetWorldPosition(Lerp(piece->VisualCenter(), _cells[piece->Id()]->VisualCenter(), way));
        }
        // While a piece is dragged the clock stays at 0, so the hand comes back at the start of a
        // round.
        time = isShown ? time + Time::RealDelta() : 0;
        co_await NextFrame();
    }
}

Ref<BankItem> PuzzleScene::FirstPieceInBank() const
{
    const WaitingPiece* first = nullptr;
    // The bank is ordered by cell and the slots are shuffled, so the lowest slot has to be
    // searched for.
    for (const WaitingPiece& waiting : _bank)
        if (waiting.Piece && (!first || waiting.Slot < first->Slot))
            first = &waiting;
    return first ? first->Piece : nullptr;
}

bool PuzzleScene::IsAnyPieceDragged() const
{
    return AnyOf(_bank, [](const WaitingPiece& waiting) { return waiting.Piece && waiting.Piece->IsDragging(); });
}

void PuzzleScene::StopHint()
{
    // The routine uses the hand and its target in every frame, so it stops before they are
    // destroyed. During the first delay neither exists yet, hence the checks.
    _hintRoutine.Stop();
    if (_hint)
        _hint->GetNode().Destroy();
    if (_hintTarget)
        _hintTarget->Destroy();
    _hint = nullptr;
    _hintTarget = nullptr;
}
