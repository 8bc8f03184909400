/*
 * Carries a piece through its life in the bank: resting, dragged by one pointer, gliding home, and
 * finally placed. A drag is live while `_pointerId` holds a value, and the glide has its own flag,
 * which a new pick-up clears. A drag that ends without placement goes through ReturnToBank,
 * whether it was let go, cancelled or lost. Init has to run first, since the rest relies on the
 * view and the owner that it sets.
 */
#include "game/BankItem.h"

#include "core/sound/SoundService.h"
#include "engine/base/Time.h"
#include "engine/canvas/Input.h"
#include "engine/scene/FieldList.h"
#include "game/SceneItemCell.h"
#include "game/UIGameService.h"

namespace {

// How long, in seconds, nothing may be held before a drag counts as over although no end event
// came.
constexpr float LostReleaseDelay = 0.25f;

} // namespace

void BankItem::ListFields(FieldList& fields)
{
    fields.Add("_image", _image);
    fields.Add("_speed", _speed);
}

void BankItem::Init(PuzzleScene& scene, int itemId, Ref<PuzzleItem> item, const Template& viewTemplate,
                    Vec2 bankPosition, Vec2 size, Vec2 pivot, float scaleInBank)
{
    _owner = scene;
    _id = itemId;
    if (_image)
        _image->SetEnabled(false);

    _view = ItemView::Create(viewTemplate, GetNode());
    _view->Rect().SetName("Item");
    _view->AttachTo(GetNode(), Vec2(0.5f));
    _view->Show(item, size, pivot);
    _view->SetNormal();
    _view->SetRaycastTarget(true);

    Resize(size);
    SetBankPlace(bankPosition, scaleInBank);
    GetNode().SetSiblingIndex(UIGameService::BankItemSibling);
}

void BankItem::Resize(Vec2 size)
{
    _view->Resize(size);
    _view->CenterInParent();
    GetNode().SetSizeDelta(size);
}

// During a drag or a glide the new place is only stored. Glide reads `_startPosition` anew each
// frame, so a piece on its way home bends towards the new place.
void BankItem::SetBankPlace(Vec2 position, float scale)
{
    _startPosition = position;
    _bankScale = scale;
    if (!_isPlaced && !IsDragging() && !_isGoingToStartPosition)
        RestInBank();
}

// Afterwards `_view` is null: Item and Sprite give null, and Resize must no longer be called. With
// the pointer cleared, later events of the same finger do nothing.
Ref<ItemView> BankItem::TakeView()
{
    _isPlaced = true;
    _pointerId.reset();
    return std::exchange(_view, nullptr);
}

void BankItem::CancelDrag()
{
    if (!IsDragging())
        return;
    _pointerId.reset();
    ReturnToBank();
}

void BankItem::OnBeginDrag(const PointerEvent& event)
{
    if (_isPlaced || IsDragging())
        return;
    _pointerId = event.PointerId;
    _isGoingToStartPosition = false;
    _releasedFor = 0;
    _snapTime = 0;
    GetNode().SetScale(1);
    GetNode().SetSiblingIndex(UIGameService::BankItemDragSibling);
    OnDrag(event);
}

void BankItem::OnDrag(const PointerEvent& event)
{
    // An empty `_pointerId` equals no id, so events that arrive after a cancelled drag are
    // ignored, as are those of other fingers.
    if (_pointerId == event.PointerId)
        GetNode().SetWorldPosition(event.Position);
}

void BankItem::OnEndDrag(const PointerEvent& event)
{
    if (_pointerId != event.PointerId)
        return;
    // Cleared before the owner is asked, so IsDragging is already false while it decides.
    _pointerId.reset();
    if (!_owner->PlaceBankItem(*this))
        ReturnToBank();
}

void BankItem::OnApplicationPause(bool paused)
{
    if (paused)
        CancelDrag();
}

void BankItem::OnApplicationFocus(bool focused)
{
    if (!focused)
        CancelDrag();
}

void BankItem::Update()
{
    if (_isGoingToStartPosition)
        Glide();
    if (IsDragging())
        WatchForLostRelease();
    // Asked again because WatchForLostRelease may just have cancelled the drag.
    if (IsDragging())
        SnapWhenHeld();
}

void BankItem::WatchForLostRelease()
{
    const bool anythingHeld = Input::TouchCount() > 0 || Input::IsMouseHeld();
    // Any touch or mouse button counts, not just the finger that drags, and one held frame starts
    // the count over.
    _releasedFor = anythingHeld ? 0 : _releasedFor + Time::RealDelta();
    if (_releasedFor > LostReleaseDelay)
        CancelDrag();
}

void BankItem::SnapWhenHeld()
{
    // The hold must be unbroken: one frame without a snap cell and the time starts from zero.
    if (!_owner->GetSnapCell(*this)) {
        _snapTime = 0;
        return;
    }
    _snapTime += Time::RealDelta();
    if (_snapTime >= UIGameService::Instance()->SnapHoldTime())
        _owner->PlaceBankItem(*this);
}

void BankItem::ReturnToBank()
{
    GetNode().SetSiblingIndex(UIGameService::BankItemSibling);
    _owner->KeepDraggedPiecesOnTop();
    SoundService::Play(SoundService::Sound::Miss);
    GetNode().SetScale(_bankScale);
    // The glide starts from where the piece was dropped, already at its bank scale.
    _startGoingPosition = GetNode().WorldPosition();
    _startGoingToStartTime = Time::ExactRealNow();
    _isGoingToStartPosition = true;
}

void BankItem::Glide()
{
    // Seconds become milliseconds here. At a speed of 0.005, 50 ms gives 0.005 * 0.05 * 1000 =
    // 0.25, a quarter of the way, and the glide takes 200 ms.
    const float progress = _speed * static_cast<float>(Time::ExactRealNow() - _startGoingToStartTime) * 1000;
    _isGoingToStartPosition = progress <= 1;
    if (_isGoingToStartPosition)
        GetNode().SetWorldPosition(Lerp(_startGoingPosition, _startPosition, progress));
    else
        RestInBank();
}

void BankItem::RestInBank()
{
    GetNode().SetWorldPosition(_startPosition);
    GetNode().SetScale(_bankScale);
}
