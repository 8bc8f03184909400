/*
 * Takes one cell of a scene from outline to placed picture. Init shows the item in a new view and
 * bakes its outline; TryAccept replaces that view with the one taken from the matching piece and
 * starts the pop. Both clear the former view through DestroyView first. Until the cell is filled,
 * UpdateLayout bakes the outline again when it is still waiting or its height in pixels has
 * drifted. Sizes are worked out from the scene that Init stores.
 */
#include "game/SceneItemCell.h"

#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"
#include "game/BankItem.h"
#include "game/OutlineBaker.h"
#include "game/PuzzleScene.h"

namespace {

// An outline is stretched by at most this share before it is baked anew.
constexpr float RebakeChange = 0.05f;
constexpr float PopDuration = 0.35f;
constexpr float PopSwell = 0.22f;

} // namespace

void SceneItemCell::ListFields(FieldList& fields)
{
    fields.Add("_acceptedTypes", _acceptedTypes);
    fields.Add("_placement", _placement);
    fields.Add("_rectTransform", _rectTransform);
}

bool SceneItemCell::Takes(const PuzzleItem& item, const PuzzleScene& scene) const
{
    return item.Matches(_acceptedTypes, scene.SceneTypes(), _placement);
}

Vec2 SceneItemCell::GetItemPivot(const PuzzleItem& item) const
{
    return item.HasPivot() ? item.Pivot() : Rect().Pivot();
}

Vec2 SceneItemCell::GetItemSize(const PuzzleItem& item, const PuzzleScene& scene) const
{
    return ItemView::GetSize(item, GetItemPivot(item), Rect().Size() * scene.ItemBoost(), Rect().Pivot(),
                             scene.StandardItemSize(), scene.SceneFit());
}

float SceneItemCell::GetZoneFit(const PuzzleItem& item, const PuzzleScene& scene) const
{
    const Vec2 size = ItemView::GetFreeSize(item, scene.StandardItemSize());
    return ItemView::GetZoneFit(size, GetItemPivot(item), Rect().Size() * scene.ItemBoost(), Rect().Pivot());
}

float SceneItemCell::MeasureZoneFit(const PuzzleItem& item, const PuzzleScene& scene) const
{
    const Vec2 size = ItemView::GetFreeSize(item, scene.MeasuredStandardItemSize());
    return ItemView::GetZoneFit(size, GetItemPivot(item), scene.MeasureSize(Rect()), Rect().Pivot());
}

void SceneItemCell::Init(int cellId, ::BankItem& sourceItem, Color fillColor, PuzzleScene& scene,
                         const Template& viewTemplate)
{
    _id = cellId;
    _bankItem = sourceItem;
    _isFilled = false;
    _owner = scene;
    _fill = fillColor;
    DestroyView();
    ShowView(ItemView::Create(viewTemplate, Rect()), "Outline", sourceItem.Item());
    BakeOutline();
}

bool SceneItemCell::CanAccept(const ::BankItem& piece) const
{
    return !_isFilled && piece.Id() == _id;
}

bool SceneItemCell::TryAccept(::BankItem& piece)
{
    // The view is taken from a matching piece alone, so a refused one keeps its own. Null also
    // covers a piece with no view to give, and in both cases the cell is still unchanged.
    const Ref<ItemView> view = CanAccept(piece) ? piece.TakeView() : nullptr;
    if (!view)
        return false;
    DestroyView();
    ShowView(*view, "Item", view->Item());
    view->SetNormal();
    _isFilled = true;
    _pop = StartRoutine(PopRoutine());
    // Comes after ShowView has attached the view to this cell, since the piece no longer carries
    // the picture by then.
    piece.GetNode().Destroy();
    return true;
}

void SceneItemCell::ShowView(ItemView& view, std::string_view name, Ref<PuzzleItem> item)
{
    view.Rect().SetName(name);
    view.AttachTo(Rect(), Rect().Pivot());
    view.Show(item, GetItemSize(*item, *_owner), GetItemPivot(*item));
    view.SetRaycastTarget(false);
    _view = view;
}

void SceneItemCell::DestroyView()
{
    // The routine scales _view on each frame, so it has to stop before the view goes.
    _pop.Stop();
    if (_view)
        _view->Rect().Destroy();
    _view = nullptr;
    _outlineWaits = false;
    OutlineBaker::Release(_outline);
}

Routine SceneItemCell::PopRoutine()
{
    for (float time = Time::Delta(); time < PopDuration; time += Time::Delta()) {
        const float progress = time / PopDuration;
        // A swing that dies out: the scale starts near 1.22, is about 0.90 at a third of the time,
        // 1 at half and about 1.02 at two thirds.
        _view->Rect().SetScale(1 + PopSwell * (1 - progress) * (1 - progress) * std::cos(3 * Pi * progress));
        co_await NextFrame();
    }
    // The loop ends without a frame at full progress, so the exact size is set here.
    _view->Rect().SetScale(1);
}

void SceneItemCell::OnRectResized()
{
    if (_view && _owner)
        _view->Resize(GetItemSize(*_view->Item(), *_owner));
}

// Measured in pixels, because a window that grows and keeps its shape changes no size in canvas units.
void SceneItemCell::UpdateLayout()
{
    // An outline baked at 200 pixels is baked again once the height is more than 10 pixels off.
    // One that waits is tried on each call, whatever its size.
    if (_view && !_isFilled &&
        (_outlineWaits || std::abs(ViewPixelHeight() - _bakedPixelHeight) > _bakedPixelHeight * RebakeChange))
        BakeOutline();
}

void SceneItemCell::OnApplicationPause(bool paused)
{
    if (!paused && _outline && !_outline->IsCreated())
        BakeOutline();
}

float SceneItemCell::ViewPixelHeight() const
{
    return _view->Size().y * _owner->PixelsPerUnit();
}

// An outline already shown stays until the new one can be baked.
void SceneItemCell::BakeOutline()
{
    // Noted even when nothing gets baked, so that the size alone does not bring UpdateLayout back
    // here.
    _bakedPixelHeight = ViewPixelHeight();
    _outlineWaits = _view->Sprite() && !OutlineBaker::CanBake(*_view->Sprite());
    if (_outlineWaits) {
        if (!_outline)
            _view->AwaitOutline();
        return;
    }
    // Released only now, past the early return, so that a waiting cell keeps its old outline.
    OutlineBaker::Release(_outline);
    if (!_view->Sprite())
        return;
    Vec2 padScale(1);
    _outline = OutlineBaker::Bake(*_view->Sprite(), _view->Size(), _owner->StandardItemSize() * _owner->SceneFit(),
                                  _owner->PixelsPerUnit(), _fill, padScale);
    if (_outline)
        _view->SetOutline(*_outline, padScale);
}
