#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Template.h"

class Sprite;
class UICarouselItem;
class UIPooledImage;
class UITapHint;

// A ring of big buttons on a flat ellipse. A swipe turns it by one, a tap on a side item brings that to the front,
// and a tap on the front item selects it.
class UICarousel final : public Component, public IPressHandler {
public:
    void ListFields(FieldList& fields) override;

    void SetItems(const std::vector<Ref<Sprite>>& sprites);
    void Clear();
    int Count() const { return static_cast<int>(_items.size()); }
    // -1 without items.
    int FrontIndex() const;
    bool IsHinting() const { return !!_hintRoutine; }

    void Turn(int direction);
    void TurnTo(int index);
    void StartTurn(float target);

    // The items pass their presses on.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnItemClicked(const UICarouselItem& item);

    Event<int> Selected;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    Vec2 OrbitRadius() const;
    Vec2 OrbitCenter() const;
    float Step() const { return _items.empty() ? 0 : Tau / Count(); }
    float AngleOfItem(int index) const;
    float PairAngle(int index) const;
    void Layout();
    void SortByDepth();
    void CreateDots();
    void PlaceDots();
    Routine SwipeHintRoutine();
    void StopHint();

    Ref<Template> _itemTemplate;
    // Fractions of the carousel's size.
    float _orbitCenterY = -0.025f;
    float _orbitWidthFill = 0.8f;
    float _orbitHeightFill = 0.235f;
    float _itemSizeFill = 0.36f;
    Ref<Sprite> _orbitDotSprite;
    int _orbitDotCount = 36;
    // At the back and at the front.
    Vec2 _orbitDotSize{13, 26};
    Vec2 _orbitDotAlpha{0.55f, 0.95f};
    float _backScale = 0.5f;
    float _frontScale = 1.18f;
    float _backAlpha = 1;
    float _frontAlpha = 1;
    float _swipeThreshold = 100;
    float _turnDuration = 0.5f;
    float _breatheAmplitude = 0.03f;
    float _breathePeriod = 2.4f;

    std::vector<Ref<UICarouselItem>> _items;
    std::vector<Ref<UICarouselItem>> _sorted;
    std::vector<Ref<UIPooledImage>> _dots;
    Vec2 _dotsRadius;
    float _ringA = 0;
    bool _isTurning = false;
    float _turnFrom = 0;
    float _turnTo = 0;
    float _turnTime = 0;
    bool _isPressed = false;
    Vec2 _pressPosition;
    bool _lastWasSwipe = false;
    RoutineHandle _hintRoutine;
    Ref<UITapHint> _hint;
    Ref<Node> _hintTarget;
};
