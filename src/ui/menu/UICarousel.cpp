/*
 * Lays buttons out on an ellipse from a single ring angle, _ringA. Swipes and taps, passed on by
 * the items, start a turn; Update eases the angle towards _turnTo, and Layout turns it into a
 * position, scale and depth for each item on every frame. _items stays in index order, while
 * _sorted holds the same items from back to front for drawing. Depths come from the last Layout,
 * and FrontIndex relies on them.
 */
#include "ui/menu/UICarousel.h"

#include "core/pools/UIPooledImage.h"
#include "core/progress/ProgressService.h"
#include "engine/base/Easing.h"
#include "engine/base/Lists.h"
#include "engine/base/Time.h"
#include "engine/canvas/DrawingLayer.h"
#include "engine/scene/FieldList.h"
#include "ui/menu/UICarouselItem.h"
#include "ui/widgets/UITapHint.h"

namespace {

constexpr const char* HintKey = "Carousel";
constexpr float HintDelay = 1.2f;
constexpr float HintSwipe = 1.1f;
constexpr float HintPause = 0.9f;
constexpr float HintSwipeWidth = 0.3f;
constexpr float HighlightFromDepth = 0.82f;

bool ByDepth(const Ref<UICarouselItem>& a, const Ref<UICarouselItem>& b)
{
    return a->Depth() < b->Depth();
}

bool IsPairFront(float ringAngle, int index)
{
    // Each half turn swaps the two. An angle of -Pi gives 1, so the second item is in front; 0.1
    // Pi gives 1.9, which rounds to 2 and wraps to the first.
    return RoundToInt(Repeat(ringAngle / -Pi, 2)) % 2 == index;
}

// The front half of the ellipse holds the front item and its two neighbours; the others share the back half.
float SlotAngle(float offset, int count)
{
    // With six items, offsets 1, 2 and 3 become 90, 135 and 180 degrees. Needs a count of at least
    // three, since two would make the divisor zero; AngleOfItem handles smaller rings itself.
    const float slots = std::abs(offset);
    return Sign(offset) * Pi / 2 * (slots <= 1 ? slots : 1 + (slots - 1) / (count / 2.f - 1));
}

} // namespace

void UICarousel::ListFields(FieldList& fields)
{
    fields.Add("_itemTemplate", _itemTemplate);
    fields.Add("_orbitCenterY", _orbitCenterY);
    fields.Add("_orbitWidthFill", _orbitWidthFill);
    fields.Add("_orbitHeightFill", _orbitHeightFill);
    fields.Add("_itemSizeFill", _itemSizeFill);
    fields.Add("_orbitDotSprite", _orbitDotSprite);
    fields.Add("_orbitDotCount", _orbitDotCount);
    fields.Add("_orbitDotSize", _orbitDotSize);
    fields.Add("_orbitDotAlpha", _orbitDotAlpha);
    fields.Add("_backScale", _backScale);
    fields.Add("_frontScale", _frontScale);
    fields.Add("_backAlpha", _backAlpha);
    fields.Add("_frontAlpha", _frontAlpha);
    fields.Add("_swipeThreshold", _swipeThreshold);
    fields.Add("_turnDuration", _turnDuration);
    fields.Add("_breatheAmplitude", _breatheAmplitude);
    fields.Add("_breathePeriod", _breathePeriod);
}

void UICarousel::Awake()
{
    GetNode().GetOrAdd<DrawingLayer>();
}

void UICarousel::OnEnable()
{
    if (_dots.empty())
        CreateDots();
    // A turn that was cut short would leave the ring standing between two items.
    if (std::exchange(_isTurning, false))
        _ringA = Repeat(_turnTo, Tau);
    _isPressed = false;
    Layout();
}

void UICarousel::Update()
{
    if (_isTurning) {
        _turnTime += Time::RealDelta();
        // The last step sets the exact target, wrapped to one turn, so no rounding error builds
        // up. Because this is tested first, a duration of zero ends the turn without reaching the
        // division.
        _isTurning = _turnTime < _turnDuration;
        _ringA = _isTurning ? Lerp(_turnFrom, _turnTo, SmootherStep(_turnTime / _turnDuration)) : Repeat(_turnTo, Tau);
    }
    Layout();
}

void UICarousel::OnDestroy()
{
    Clear();
    // The dots belong to a pool and are handed back, unlike the items, which Clear destroys.
    for (Ref<UIPooledImage>& dot : _dots)
        UIPooledImage::ReleaseAndForget(dot);
}

void UICarousel::SetItems(const std::vector<Ref<Sprite>>& sprites)
{
    Clear();
    for (const Ref<Sprite>& sprite : sprites) {
        UICarouselItem& item = _itemTemplate->Instantiate<UICarouselItem>(GetNode());
        // Count is read before the item is added, so the first item gets index 0.
        item.Setup(*this, Count());
        item.SetIcon(sprite);
        _items.emplace_back(item);
    }
    _sorted = _items;
    // The ring keeps its angle, which with another number of items may lie between two of them.
    if (Count() > 0 && !_isTurning)
        _ringA = Step() * RoundToInt(_ringA / Step());
    Layout();
    // Comes back with each new set of items until a swipe has marked the hint as shown.
    if (Count() > 1 && !ProgressService::IsHintShown(HintKey))
        _hintRoutine = StartRoutine(SwipeHintRoutine());
}

void UICarousel::Clear()
{
    StopHint();
    for (const Ref<UICarouselItem>& item : _items)
        item->GetNode().Destroy();
    _items.clear();
    _sorted.clear();
}

int UICarousel::FrontIndex() const
{
    // Equal depths go to the lower index, as max_element returns the first of them.
    return _items.empty() ? -1 : (*std::max_element(_items.begin(), _items.end(), ByDepth))->Index();
}

void UICarousel::Turn(int direction)
{
    // A turn in progress is not interrupted; the request is dropped. A positive direction moves
    // the front item to the left.
    if (!_isTurning && Count() > 1)
        StartTurn(_ringA + direction * Step());
}

void UICarousel::TurnTo(int index)
{
    // Wrapping the difference into -Pi to Pi picks the shorter way: from item 0 to item 5 of six
    // is one step, not five. With two items the turn is always leftwards, which brings the waiting
    // one straight in from the right.
    if (!_isTurning && Count() > 1)
        StartTurn(_ringA + (Count() == 2 ? Pi : Repeat(-index * Step() - _ringA + Pi, Tau) - Pi));
}

void UICarousel::StartTurn(float target)
{
    _isTurning = true;
    _turnFrom = _ringA;
    _turnTo = target;
    _turnTime = 0;
}

void UICarousel::OnPointerDown(const PointerEvent& event)
{
    _isPressed = true;
    _pressPosition = event.Position;
    _lastWasSwipe = false;
}

void UICarousel::OnPointerUp(const PointerEvent& event)
{
    const float swipe = event.Position.x - _pressPosition.x;
    // The exchange comes first, so the press ends even when the swipe is too short to count.
    if (!std::exchange(_isPressed, false) || std::abs(swipe) <= _swipeThreshold)
        return;
    // Makes OnItemClicked ignore a click that follows the same press; the next press clears it.
    _lastWasSwipe = true;
    Turn(swipe >= 0 ? -1 : 1);
    StopHint();
    ProgressService::MarkHintShown(HintKey);
}

void UICarousel::OnItemClicked(const UICarouselItem& item)
{
    if (_lastWasSwipe || _isTurning)
        return;
    if (item.Index() == FrontIndex())
        Selected.Raise(item.Index());
    else
        TurnTo(item.Index());
}

Vec2 UICarousel::OrbitRadius() const
{
    // The width fill spans the whole ellipse and is halved to a radius, while the height fill
    // already is a radius.
    return GetNode().Size() * Vec2(0.5f * _orbitWidthFill, _orbitHeightFill);
}

Vec2 UICarousel::OrbitCenter() const
{
    return {0, GetNode().Size().y * _orbitCenterY};
}

// 0 is the front, and positive angles lie to the left.
float UICarousel::AngleOfItem(int index) const
{
    if (Count() == 1)
        return 0;
    if (Count() == 2)
        return PairAngle(index);
    // Shifting by half before and after the wrap gives offsets from -half up to half. With six
    // items and the ring at 0, item 5 gets -1 and stands at the right end.
    const float half = Count() / 2.f;
    return SlotAngle(Repeat(half + _ringA / Step() + index, Count()) - half, Count());
}

// The second of two waits at the right end, where it can be seen, so in a turn one of them goes the long way round.
float UICarousel::PairAngle(int index) const
{
    if (!_isTurning)
        return IsPairFront(_ringA, index) ? 0 : -Pi / 2;
    // _ringA is already eased, so this progress is too. It must not be wrapped during the turn, or
    // it would leave the range between the two ends.
    const float progress = InverseLerp(_turnFrom, _turnTo, _ringA);
    const bool leftwards = _turnTo > _turnFrom;
    // Who was in front is asked of the starting angle, as the answer for _ringA changes halfway.
    // Leftwards, the front item goes through 270 degrees by way of the back and ends at the right,
    // the same place as -90.
    if (IsPairFront(_turnFrom, index))
        return progress * (leftwards ? 1.5f * Pi : -Pi / 2);
    return progress * (leftwards ? Pi / 2 : -1.5f * Pi) - Pi / 2;
}

void UICarousel::Layout()
{
    if (_items.empty())
        return;
    PlaceDots();
    for (const Ref<UICarouselItem>& item : _items) {
        const float angle = AngleOfItem(item->Index());
        // 1 at the front, 0.5 at the two ends and 0 at the back.
        const float depth = (std::cos(angle) + 1) / 2;
        item->GetNode().SetSize(Vec2(GetNode().Size().y * _itemSizeFill));
        item->Apply(OrbitCenter() - OrbitRadius() * Vec2(std::sin(angle), std::cos(angle)),
                    Lerp(_backScale, _frontScale, depth), Lerp(_backAlpha, _frontAlpha, depth), depth,
                    InverseLerp(HighlightFromDepth, 1, depth));
    }
    if (!_isTurning) {
        const float breath = 0.5f + 0.5f * std::sin(Tau * Time::RealNow() / std::max(_breathePeriod, 0.1f));
        Node& front = _items[FrontIndex()]->GetNode();
        // Apply has just set the plain scale, so the factor does not pile up from frame to frame.
        // It runs from 1 to 1.03 with the default amplitude.
        front.SetScale(front.Scale() * (1 + _breatheAmplitude * breath));
    }
    SortByDepth();
}

void UICarousel::SortByDepth()
{
    // Leaves the siblings alone while their order still holds. This also keeps two items of equal
    // depth from changing places, since std::sort does not preserve their order.
    if (std::is_sorted(_sorted.begin(), _sorted.end(), ByDepth))
        return;
    std::sort(_sorted.begin(), _sorted.end(), ByDepth);
    for (const Ref<UICarouselItem>& item : _sorted)
        item->GetNode().SetAsLastSibling();
}

void UICarousel::CreateDots()
{
    for (int i = 0; i < _orbitDotCount; ++i) {
        // Uses the same index as PlaceDots, where the angle is negative. Of 36 dots, number 9 is
        // the largest and number 27 the smallest.
        const float nearness = (std::sin(Tau * i / _orbitDotCount) + 1) / 2;
        const Color color = Color::White.WithAlpha(Lerp(_orbitDotAlpha.x, _orbitDotAlpha.y, nearness));
        const Vec2 size(Lerp(_orbitDotSize.x, _orbitDotSize.y, nearness));
        _dots.emplace_back(UIPooledImage::Get(GetNode(), _orbitDotSprite, color, size));
    }
    // Differs from any real radius, so the next PlaceDots positions the new dots.
    _dotsRadius = Vec2(0);
}

void UICarousel::PlaceDots()
{
    // Stores the new radius and compares the old one, so the dots move only when the size has
    // changed.
    if (std::exchange(_dotsRadius, OrbitRadius()) == OrbitRadius())
        return;
    for (int i = 0; i < CountOf(_dots); ++i)
        _dots[i]->Rect().SetPosition(OrbitCenter() + _dotsRadius * Direction(-Tau * i / CountOf(_dots)));
}

Routine UICarousel::SwipeHintRoutine()
{
    co_await WaitRealSeconds(HintDelay);
    _hintTarget = GetNode().CreateChild("HintTarget");
    _hint = UITapHint::Create(*GetNode().Parent());
    _hint->SetDragging(true);
    // Has no end of its own and runs until StopHint. Each round is 1.1 s of swipe and 0.9 s
    // hidden.
    for (float time = 0;; time += Time::RealDelta()) {
        const float phase = Repeat(time, HintSwipe + HintPause);
        const bool visible = phase < HintSwipe && !_isPressed && !_isTurning;
        if (visible != _hint->GetNode().IsActive()) {
            _hint->GetNode().SetActive(visible);
            _hint->SetDragging(true);
        }
        // Runs from 15% of the width right of the middle to 15% left of it.
        const float across = GetNode().Size().x * HintSwipeWidth / 2 * (1 - 2 * SmoothStep(phase / HintSwipe));
        _hintTarget->SetPosition({across, OrbitCenter().y - 0.4f * OrbitRadius().y});
        _hint->Follow(*_hintTarget);
        co_await NextFrame();
    }
}

void UICarousel::StopHint()
{
    // Stopped before its nodes are destroyed, as the routine uses both on every frame. During the
    // first delay neither exists yet.
    _hintRoutine.Stop();
    if (_hint)
        _hint->GetNode().Destroy();
    if (_hintTarget)
        _hintTarget->Destroy();
}
