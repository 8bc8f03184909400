/*
 * Runs a win burst of one flash, confetti from three places and a ring of twinkles, all on a
 * single clock. Burst first clears what is left of an earlier one, then takes pooled images and
 * sets _isPlaying. From then on Update advances the clock, moves the confetti and animates the
 * glitter until _duration is over. Stop gives all the images back, and it also runs when the
 * component is disabled, so none stays out of the pool.
 */
#include "celebrations/UIWinCelebration.h"

#include "engine/base/Easing.h"
#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/DrawingLayer.h"
#include "engine/scene/FieldList.h"
#include "ui/UIGui.h"

namespace {

constexpr Color Palette[] = {
    Color::FromBytes(255, 59, 48),   Color::FromBytes(255, 204, 0),   Color::FromBytes(52, 199, 89),
    Color::FromBytes(0, 199, 255),   Color::FromBytes(255, 45, 149),  Color::FromBytes(175, 82, 222),
    Color::FromBytes(255, 149, 0),   Color::FromBytes(255, 255, 255), Color::FromBytes(90, 200, 250),
    Color::FromBytes(255, 230, 102), Color::FromBytes(124, 255, 107), Color::FromBytes(255, 107, 214),
};
constexpr float CornerDelay = 0.12f;
// A share of _duration: with the default 2.4 seconds, the fade sets in after about 1.63.
constexpr float FadeFrom = 0.68f;

} // namespace

void UIWinCelebration::ListFields(FieldList& fields)
{
    fields.Add("_shapes", _shapes);
    fields.Add("_flashSprite", _flashSprite);
    fields.Add("_sparkleSprite", _sparkleSprite);
    fields.Add("_centerCount", _centerCount);
    fields.Add("_cornerCount", _cornerCount);
    fields.Add("_sizeRange", _sizeRange);
    fields.Add("_centerSpeed", _centerSpeed);
    fields.Add("_cornerSpeed", _cornerSpeed);
    fields.Add("_gravity", _gravity);
    fields.Add("_duration", _duration);
    fields.Add("_flashSize", _flashSize);
    fields.Add("_flashColor", _flashColor);
    fields.Add("_sparkles", _sparkles);
    fields.Add("_sparkleRadius", _sparkleRadius);
}

void UIWinCelebration::Awake()
{
    BecomeInstance();
    GetNode().GetOrAdd<DrawingLayer>();
}

void UIWinCelebration::Burst()
{
    // Without this, a burst that is still running would leave its old pieces among the new ones,
    // and its flash would be lost when _flash is replaced.
    Stop();
    UIGui::Instance()->BringToFront();
    _flash = UIPooledImage::Get(GetNode(), _flashSprite, _flashColor, Vec2(_flashSize));
    // The angles are in degrees, so this is a wide fan that opens upwards. The two corner fans
    // below mirror each other and lean towards the middle.
    Emit(_centerCount, {0, 0}, {15, 165}, _centerSpeed, 0);

    const Vec2 half = GetNode().Size() / 2.f;
    // A node without a width yet gets fixed corners. Otherwise they lie 60 in from the side and 40
    // up from the bottom, so a stage of 1920 by 1080 gives the same (900, -500).
    const Vec2 corner = half.x < 1 ? Vec2(900, -500) : Vec2(half.x - 60, 40 - half.y);
    Emit(_cornerCount, {-corner.x, corner.y}, {35, 85}, _cornerSpeed, CornerDelay);
    Emit(_cornerCount, corner, {95, 145}, _cornerSpeed, CornerDelay);
    AddSparkles();

    _time = 0;
    _isPlaying = true;
    // Gives the flash and the twinkles their look for time 0 at once, instead of leaving them at
    // their taken size until the next Update.
    AnimateGlitter(1);
}

void UIWinCelebration::Stop()
{
    _pieces.ReleaseAll();
    for (Ref<UIPooledImage>& sparkle : _sparkleImages)
        UIPooledImage::ReleaseAndForget(sparkle);
    _sparkleImages.clear();
    UIPooledImage::ReleaseAndForget(_flash);
    _isPlaying = false;
}

void UIWinCelebration::Emit(int count, Vec2 origin, Vec2 angles, Vec2 speeds, float delay)
{
    for (int i = 0; i < count; ++i) {
        const float width = Random::Range(_sizeRange);
        const Ref<Sprite> shape = Random::Pick(_shapes);
        const Color color = Random::Pick(Palette);
        Piece& piece =
            _pieces.Add(UIPooledImage::Get(GetNode(), shape, color, {width, width * Random::Range(0.45f, 1)}));
        piece.Image->Rect().SetPosition(origin);
        // A shape with equal sides keeps its proportions inside the uneven box, while an oblong
        // one is stretched to fill it.
        piece.Image->Image().SetPreserveAspect(std::abs(shape->Size().x - shape->Size().y) < 1);
        // Corner pieces stay hidden until MoveConfetti reaches their delay, so they don't lie in a
        // heap at the corner. Centre pieces are seen at once, even while their short random delay
        // holds them still.
        piece.Image->Image().SetEnabled(delay <= 0);
        const Vec2 direction = Direction(Radians(Random::Range(angles)));
        piece.Velocity = direction * Random::Range(speeds);
        piece.Spin = Random::Range(-720, 720);
        piece.Phase = Random::Value();
        piece.Delay = delay + Random::Range(0, 0.08f);
    }
}

void UIWinCelebration::AddSparkles()
{
    for (int i = 0; i < _sparkles; ++i) {
        UIPooledImage& sparkle =
            UIPooledImage::Get(GetNode(), _sparkleSprite, Color::White, Vec2(Random::Range(80, 140)));
        // Every twinkle has its own slice of the circle: with 8 of them a slice is 45 degrees, and
        // each strays by up to 22.5 into it.
        const Vec2 direction = Direction(Tau * (i + 0.5f * Random::Value()) / _sparkles);
        sparkle.Rect().SetPosition(direction * (_sparkleRadius * Random::Range(0.6f, 1.4f)));
        _sparkleImages.emplace_back(sparkle);
    }
}

void UIWinCelebration::Update()
{
    if (!_isPlaying)
        return;
    _time += Time::RealDelta();
    if (_time >= _duration)
        return Stop();
    const float alpha = 1 - SmoothStep(InverseLerp(FadeFrom, 1, _time / _duration));
    MoveConfetti(alpha);
    AnimateGlitter(alpha);
}

void UIWinCelebration::MoveConfetti(float alpha)
{
    const float dt = Time::RealDelta();
    // Real frames are not capped, and after a long one the drag would otherwise throw the pieces backwards.
    const float keptSpeed = Clamp01(1 - 1.5f * dt);
    for (Piece* piece : _pieces) {
        if (_time < piece->Delay)
            continue;
        // Gravity is added before the drag, so both shrink together: with a dt of 0.02 and a
        // gravity of 1500, an upward speed of 1000 becomes 970 and then 940.9.
        piece->Velocity = (piece->Velocity - Vec2(0, _gravity * dt)) * keptSpeed;
        Node& rect = piece->Image->Rect();
        rect.Move(piece->Velocity * dt);
        rect.SetRotation(piece->Spin * _time);
        // Squeezing the height between 0.2 and 1 looks like a slip of paper tumbling. It repeats
        // four times a second, and Phase shifts each piece by a random part of one turn.
        rect.SetScale({1, 0.2f + 0.8f * std::abs(std::sin(Pi * (4 * _time + piece->Phase)))});
        piece->Image->Image().SetEnabled(true);
        piece->Image->Image().SetRenderAlpha(alpha);
    }
}

void UIWinCelebration::AnimateGlitter(float alpha)
{
    // The flash lives for the first half of _duration, 1.2 seconds by default. It grows from 0.3
    // to 1.5 and loses its colour slowly at first: at 0.6 seconds, three quarters are left.
    const float flash = Clamp01(_time / (0.5f * _duration));
    _flash->Rect().SetScale(0.3f + 1.2f * std::sin(Pi * flash / 2));
    _flash->Rect().SetRotation(50 * _time);
    _flash->Image().SetColor(_flashColor.Faded(1 - flash * flash));
    for (int i = 0; i < CountOf(_sparkleImages); ++i) {
        // The step of 1.3 for each index sets neighbours apart in the wave, so they twinkle out of
        // time with each other, between 0.5 and 1.3 in scale.
        _sparkleImages[i]->Rect().SetScale(0.5f + 0.8f * (0.5f + 0.5f * std::sin(1.3f * i + 7 * _time)));
        _sparkleImages[i]->Image().SetRenderAlpha(alpha);
    }
}
