#pragma once

#include "engine/render/RenderTexture.h"
#include "game/ItemView.h"

class BankItem;
class PuzzleScene;

// A place in the picture. It shows the outline of its item until the right piece arrives, and then takes that
// piece's picture over with a pop.
class SceneItemCell final : public Component {
public:
    void ListFields(FieldList& fields) override;

    int AcceptedTypes() const { return _acceptedTypes; }
    PlacementType Placement() const { return _placement; }
    // Whether the item's masks suit this cell of the scene.
    bool Takes(const PuzzleItem& item, const PuzzleScene& scene) const;

    Vec2 GetItemPivot(const PuzzleItem& item) const;
    Vec2 GetItemSize(const PuzzleItem& item, const PuzzleScene& scene) const;
    // How far the item has to shrink to fit: on this screen, and in design units.
    float GetZoneFit(const PuzzleItem& item, const PuzzleScene& scene) const;
    float MeasureZoneFit(const PuzzleItem& item, const PuzzleScene& scene) const;

    void Init(int cellId, ::BankItem& sourceItem, Color fillColor, PuzzleScene& scene, const Template& viewTemplate);
    bool CanAccept(const ::BankItem& piece) const;
    bool CanAccept(int type) const { return (type & _acceptedTypes) != 0; }
    bool TryAccept(::BankItem& piece);

    int Id() const { return _id; }
    bool IsFilled() const { return _isFilled; }
    // Null once the piece is placed.
    Ref<::BankItem> BankItem() const { return _bankItem; }
    Vec2 WorldCenter() const { return Rect().WorldCenter(); }
    // The point that the item stands on.
    Vec2 WorldPivot() const { return Rect().WorldPosition(); }
    Vec2 VisualCenter() const { return _view ? _view->WorldCenter() : WorldCenter(); }
    Vec2 ViewSize() const { return _view ? _view->Size() : Rect().Size(); }
    Ref<Sprite> PlacedSprite() const { return _isFilled && _view ? _view->Sprite() : nullptr; }

private:
    void OnRectResized() override;
    void UpdateLayout() override;
    void OnApplicationPause(bool paused) override;

    Node& Rect() const { return _rectTransform ? *_rectTransform : GetNode(); }
    void ShowView(ItemView& view, std::string_view name, Ref<PuzzleItem> item);
    void DestroyView();
    float ViewPixelHeight() const;
    void BakeOutline();
    Routine PopRoutine();

    int _acceptedTypes = 0;
    PlacementType _placement = PlacementType::NONE;
    Ref<Node> _rectTransform;

    int _id = 0;
    bool _isFilled = false;
    Ref<::BankItem> _bankItem;
    Ref<PuzzleScene> _owner;
    Ref<ItemView> _view;
    RoutineHandle _pop;
    std::unique_ptr<RenderTexture> _outline;
    Color _fill;
    float _bakedPixelHeight = 0;
    // Until its picture can be drawn small smoothly.
    bool _outlineWaits = false;
};
