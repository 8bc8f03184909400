#pragma once

#include "engine/canvas/PointerEvent.h"
#include "game/ItemView.h"

#include <optional>

class PuzzleScene;

// A piece in the bank. It follows the one finger that picked it up, and snaps into its own cell when it is let go or
// held there. Anywhere else it glides back.
class BankItem final : public Component, public IDragHandler {
public:
    void ListFields(FieldList& fields) override;

    // `itemId` is the index of its cell. Bank positions are in world space.
    void Init(PuzzleScene& scene, int itemId, Ref<PuzzleItem> item, const Template& viewTemplate, Vec2 bankPosition,
              Vec2 size, Vec2 pivot, float scaleInBank);
    void Resize(Vec2 size);
    void SetBankPlace(Vec2 position, float scale);
    // Gives the picture away, and so counts as placed.
    Ref<ItemView> TakeView();
    void CancelDrag();

    int Id() const { return _id; }
    Ref<PuzzleItem> Item() const { return _view ? _view->Item() : nullptr; }
    Ref<::Sprite> Sprite() const { return _view ? _view->Sprite() : nullptr; }
    bool IsDragging() const { return _pointerId.has_value(); }
    bool IsPlaced() const { return _isPlaced; }
    Vec2 VisualCenter() const { return _view ? _view->WorldCenter() : GetNode().WorldPosition(); }

private:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void Update() override;

    void WatchForLostRelease();
    void SnapWhenHeld();
    void ReturnToBank();
    void Glide();
    void RestInBank();

    Ref<Image> _image;
    // The share of the glide that one millisecond covers.
    float _speed = 0.005f;

    Ref<PuzzleScene> _owner;
    Ref<ItemView> _view;
    int _id = -1;
    bool _isPlaced = false;
    Vec2 _startPosition;
    float _bankScale = 1;

    std::optional<int> _pointerId;
    float _snapTime = 0;
    float _releasedFor = 0;

    bool _isGoingToStartPosition = false;
    double _startGoingToStartTime = 0;
    Vec2 _startGoingPosition;
};
