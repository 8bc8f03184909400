/*
 * Plays a picture's flight, hold and fade as one routine over pooled images, with confetti and
 * sparks that share one list of pieces. Play takes the images before it starts the routine, which
 * uses them from its first frame. Each stage moves the pieces once a frame, and the routine goes
 * on doing so after the fade until the last piece has died. It then returns itself to the pool,
 * which a caller may also do earlier to cut the reveal short.
 */
#include "celebrations/RewardReveal.h"

#include "celebrations/CelebrationGame.h"
#include "core/pools/PoolService.h"
#include "core/sound/SoundService.h"
#include "engine/base/Easing.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr float FlyDuration = 1.1f;
constexpr float HoldDuration = 0.4f;
constexpr float FadeDuration = 0.5f;
constexpr float StartScale = 0.35f;
constexpr float EndScale = 1.45f;
constexpr float RaysAlpha = 0.4f;
constexpr float RaysSaturation = 0.35f;
constexpr float RaysSpin = 30;
constexpr float RaysHueSpeed = 0.12f;
constexpr float GlowAlpha = 0.5f;
constexpr float TrailInterval = 0.05f;

} // namespace

void RewardReveal::ListFields(FieldList& fields)
{
    fields.Add("_flashSprite", _flashSprite);
    fields.Add("_ringSprite", _ringSprite);
    fields.Add("_sparkleSprite", _sparkleSprite);
    fields.Add("_dotSprite", _dotSprite);
    fields.Add("_raysSprite", _raysSprite);
    fields.Add("_itemSize", _itemSize);
    fields.Add("_glowColor", _glowColor);
    fields.Add("_palette", _palette);
}

void RewardReveal::Play(Ref<Sprite> sprite)
{
    // Has to come before Salute, whose pieces are placed under the _sparks node that this makes on
    // the first play.
    TakeImages(sprite);
    // Positions in the routine are local to this node, so the stage's centre is made relative to
    // it: a node at (200, -100) with the centre at (0, 0) flies by (-200, 100).
    const Vec2 target = GetNode().Parent()->Get<CelebrationGame>().Center() - GetNode().Position();
    SoundService::Play(SoundService::Sound::Reward);
    Salute({0, 0}, 18, {260, 520});
    StartRoutine(RevealRoutine(target));
}

void RewardReveal::ReturnToPool()
{
    // The routine's stages use the images that are released below, so it must not run on after
    // them.
    StopAllRoutines();
    _pieces.ReleaseAll();
    for (Ref<UIPooledImage>* image : {&_flash, &_rays, &_ring, &_item})
        UIPooledImage::ReleaseAndForget(*image);
    // A reveal that is cut short before the end of its hold still has its subscribers, and they
    // would otherwise hear of this object's next play.
    Shown.Clear();
    PoolService::Release(this);
}

void RewardReveal::TakeImages(Ref<Sprite> sprite)
{
    Node& node = GetNode();
    // ReturnToPool leaves this node in place, so later plays use it again.
    if (!_sparks) {
        _sparks = node.CreateChild("Sparks");
        _sparks->SetSize({0, 0});
    }
    _sparks->SetAsFirstSibling();
    _flash = UIPooledImage::Get(node, _flashSprite, _glowColor, Vec2(_itemSize * 2.4f));
    _rays = UIPooledImage::Get(node, _raysSprite, Color::White, Vec2(_itemSize * 3));
    _ring = UIPooledImage::Get(node, _ringSprite, Color::White.WithAlpha(0), Vec2(_itemSize * 0.5f));
    _item = UIPooledImage::Get(node, sprite, Color::White, Vec2(_itemSize));
    _item->Image().SetPreserveAspect(true);
}

Routine RewardReveal::RevealRoutine(Vec2 target)
{
    co_await Fly(target);
    Salute(target, 24, {320, 640});
    co_await Hold(target);

    Shown.Raise(*this);
    Shown.Clear();
    // A claim tears the celebration down, and this reveal with it.
    if (!_item)
        co_return;

    co_await Fade();
    // The second salute's pieces live up to 1.4 seconds, but hold and fade together last only 0.9,
    // so some may still be in the air here.
    while (!_pieces.IsEmpty()) {
        UpdatePieces();
        co_await NextFrame();
    }
    ReturnToPool();
}

Routine RewardReveal::Fly(Vec2 target)
{
    float trailTimer = 0;
    for (float time = 0; time < FlyDuration;) {
        // Repeated every frame, because siblings added during the flight would otherwise come
        // after this node.
        GetNode().SetAsLastSibling();
        time += Time::Delta();
        const float eased = EaseInOutSine(time / FlyDuration);
        const Vec2 position = target * eased + Vec2(0, Arch(eased) * _itemSize * 0.35f);
        const float scale = Lerp(StartScale, EndScale, eased);
        PlacePicture(position, scale, time);
        // Spends the saved time in steps, so the number of sparks follows the time and not the
        // frame rate: a first frame of 0.12 seconds drops two sparks and carries 0.02 over.
        for (trailTimer += Time::Delta(); trailTimer > TrailInterval; trailTimer -= TrailInterval)
            SpawnSpark(position + Random::InsideUnitCircle() * (_itemSize * 0.4f * scale));
        UpdatePieces();
        co_await NextFrame();
    }
}

Routine RewardReveal::Hold(Vec2 target)
{
    for (float time = 0; time < HoldDuration;) {
        GetNode().SetAsLastSibling();
        time += Time::Delta();
        const float progress = Clamp01(time / HoldDuration);
        // The time goes on from the flight's length, so that the rays keep turning and changing
        // hue instead of starting over.
        PlacePicture(target, EndScale * (1 + 0.04f * Arch(progress)), time + FlyDuration);
        _ring->Rect().SetPosition(target);
        _ring->Rect().SetScale(1 + 3 * EaseOut(progress));
        // The ring was taken with alpha 0 and is first seen here, brightest at the start of the
        // hold and gone at its end.
        _ring->Image().SetAlpha(0.45f * (1 - progress));
        UpdatePieces();
        co_await NextFrame();
    }
}

Routine RewardReveal::Fade()
{
    for (float time = 0; time < FadeDuration;) {
        time += Time::Delta();
        const float alpha = 1 - Clamp01(time / FadeDuration);
        _item->Image().SetAlpha(alpha);
        // The ramps in PlacePicture are full by the end of the hold, so the fade starts from the
        // same alphas and nothing jumps.
        _flash->Image().SetAlpha(alpha * GlowAlpha);
        _rays->Image().SetAlpha(alpha * RaysAlpha);
        _ring->Image().SetAlpha(0);
        UpdatePieces();
        co_await NextFrame();
    }
}

void RewardReveal::PlacePicture(Vec2 position, float scale, float time)
{
    for (const Ref<UIPooledImage>& image : {_item, _flash, _rays}) {
        image->Rect().SetPosition(position);
        image->Rect().SetScale(scale);
    }
    // The wobble keeps its full swing for the first 0.5 seconds and has died out at 1.5, which is
    // when the hold ends.
    _item->Rect().SetRotation(4 * std::sin(6 * time) * Clamp01(1.5f - time));
    _flash->Image().SetColor(_glowColor.WithAlpha(GlowAlpha * Clamp01(time / 0.6f)));
    _rays->Rect().SetRotation(RaysSpin * time);
    const Color hue = Color::FromHsv(Repeat(RaysHueSpeed * time, 1), RaysSaturation, 1);
    _rays->Image().SetColor(hue.WithAlpha(RaysAlpha * Clamp01(time / 0.8f)));
}

void RewardReveal::Salute(Vec2 origin, int count, Vec2 speedRange)
{
    for (int i = 0; i < count; ++i) {
        // Each piece gets its own slice of the circle and a random place in the first 70% of it,
        // which looks loose but leaves no wide gap: 18 pieces have slices of 20 degrees and stray
        // by up to 14.
        const float angle = Tau * (i + 0.7f * Random::Value()) / count;
        Piece& piece = Random::Chance(0.4f) ? AddPiece(_sparkleSprite, Random::Range(60, 110), origin)
                                            : AddPiece(_dotSprite, Random::Range(30, 60), origin);
        piece.Velocity = Direction(angle) * Random::Range(speedRange);
        piece.Spin = Random::Range(-540, 540);
        piece.Life = Random::Range(0.9f, 1.4f);
    }
}

void RewardReveal::SpawnSpark(Vec2 at)
{
    Piece& spark = AddPiece(_sparkleSprite, Random::Range(36, 70), at);
    spark.Velocity = Random::InsideUnitCircle() * 120.f;
    spark.Spin = Random::Range(-360, 360);
    spark.Life = 0.8f;
}

// The caller must set Life on the piece it gets back, because it starts at 0 and UpdatePieces
// divides by it.
RewardReveal::Piece& RewardReveal::AddPiece(Ref<Sprite> sprite, float side, Vec2 at)
{
    const Color color = _palette.empty() ? Color::White : Random::Pick(_palette);
    Piece& piece = _pieces.Add(UIPooledImage::Get(*_sparks, sprite, color, Vec2(side)));
    piece.Image->Rect().SetPosition(at);
    return piece;
}

void RewardReveal::UpdatePieces()
{
    _pieces.KeepWhile([dt = Time::Delta()](Piece& piece) {
        piece.Age += dt;
        const float t = piece.Age / piece.Life;
        // Drag comes first, then gravity: with a dt of 0.02, an upward speed of 100 drops to 95.6
        // and then to 85.6.
        piece.Velocity = piece.Velocity * (1 - 2.2f * dt) - Vec2(0, 500 * dt);
        Node& rect = piece.Image->Rect();
        rect.Move(piece.Velocity * dt);
        rect.SetRotation(piece.Spin * piece.Age);
        rect.SetScale(1 - 0.5f * t);
        // The cube keeps a piece bright for most of its life: alpha is still 0.875 at the half and
        // falls quickly near the end.
        piece.Image->Image().SetAlpha(1 - t * t * t);
        return t < 1;
    });
}
