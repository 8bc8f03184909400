/*
 * Runs a tap-by-tap loading game in one long coroutine, PlayRoutine: a truck drives in, a tap
 * starts a scoop, and the full truck drives off to come back as the next one. The scoop's
 * coroutines move just the bucket; LateUpdate then fits boom and stick between shoulder and
 * bucket, so no animation has to know about the arm. Rocks start in _rocksInBucket, pass to
 * _rocksInTruck in Pour, and from there Update drops them into the bed without the coroutine's
 * help.
 */
#include "celebrations/games/UIExcavatorCelebration.h"

#include "celebrations/Driving.h"
#include "core/sound/SoundService.h"
#include "engine/base/Easing.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

namespace {

// The layer of the bucket or the truck that its rocks ride in.
Node& LoadOf(const Node& carrier)
{
    // Holds because MakeCarrier creates "Load" before it adds the picture; another child put in
    // front of it would take the rocks instead.
    return carrier.Child(0);
}

} // namespace

void UIExcavatorCelebration::ListFields(FieldList& fields)
{
    VehicleCelebration::ListFields(fields);
    fields.Add("_groundColor", _groundColor);
    fields.Add("_groundTop", _groundTop);
    fields.Add("_pileSprite", _pileSprite);
    fields.Add("_pileSize", _pileSize);
    fields.Add("_pileX", _pileX);
    fields.Add("_bodySprite", _bodySprite);
    fields.Add("_bodySize", _bodySize);
    fields.Add("_bodyX", _bodyX);
    fields.Add("_shoulder", _shoulder);
    fields.Add("_boomLength", _boomLength);
    fields.Add("_stickLength", _stickLength);
    fields.Add("_boomSprite", _boomSprite);
    fields.Add("_stickSprite", _stickSprite);
    fields.Add("_armInset", _armInset);
    fields.Add("_bucketSprite", _bucketSprite);
    fields.Add("_bucketSize", _bucketSize);
    fields.Add("_bucketHinge", _bucketHinge);
    fields.Add("_bucketCavity", _bucketCavity);
    fields.Add("_bucketRockScale", _bucketRockScale);
    fields.Add("_bucketRest", _bucketRest);
    fields.Add("_truckSprite", _truckSprite);
    fields.Add("_truckSize", _truckSize);
    fields.Add("_truckX", _truckX);
    fields.Add("_truckSpeed", _truckSpeed);
    fields.Add("_bedCenter", _bedCenter);
    fields.Add("_bedHalf", _bedHalf);
    fields.Add("_truckCount", _truckCount);
    fields.Add("_scoopsPerTruck", _scoopsPerTruck);
    fields.Add("_rockSprite", _rockSprite);
    fields.Add("_rockSize", _rockSize);
    fields.Add("_rocksPerScoop", _rocksPerScoop);
    fields.Add("_dustEffectTemplate", _dustEffectTemplate);
    fields.Add("_honkEffectTemplate", _honkEffectTemplate);
}

void UIExcavatorCelebration::OnInit()
{
    Require(_pileSprite, "_pileSprite");
    Require(_bodySprite, "_bodySprite");
    Require(_boomSprite, "_boomSprite");
    Require(_stickSprite, "_stickSprite");
    Require(_bucketSprite, "_bucketSprite");
    Require(_truckSprite, "_truckSprite");
    Require(_rockSprite, "_rockSprite");
    RequireEffect(_dustEffectTemplate, "_dustEffectTemplate");
    RequireEffect(_honkEffectTemplate, "_honkEffectTemplate");
    RequirePositive(_truckSpeed, "_truckSpeed");
    // Pour divides by this scale to bring a rock back to its full size.
    RequirePositive(_bucketRockScale, "_bucketRockScale");

    SetUpStage("Background");
    // PlayRoutine moves the truck and the bucket, so the nodes must be there before it starts.
    BuildSite();
    StartRoutine(PlayRoutine());
}

void UIExcavatorCelebration::ReleaseAll()
{
    // The rocks of an unfinished scoop hang in this list alone. Pour empties it as it hands them
    // over, so no rock is released through both lists.
    for (Ref<UIPooledImage>& rock : _rocksInBucket)
        UIPooledImage::ReleaseAndForget(rock);
    _rocksInBucket.clear();
    _rocksInTruck.ReleaseAll();
    VehicleCelebration::ReleaseAll();
}

// The order matters twice: later nodes are drawn in front of earlier ones, and RestPoint reads
// _body, so the bucket has to come after it. Boom and stick get no position here because UpdateArm
// places them, which needs all the others.
void UIExcavatorCelebration::BuildSite()
{
    const auto square = [this](std::string name, Ref<Sprite> sprite, float side, Vec2 at) -> Node& {
        return MakeImage(std::move(name), sprite, Color::White, Vec2(side), at).GetNode();
    };
    _pile = square("Pile", _pileSprite, _pileSize, {Size().x * _pileX, GroundY() + 0.45f * _pileSize});
    _truck = MakeCarrier("Truck", _truckSprite, _truckSize, {Size().x + _truckSize.x, TruckStop().y});
    _body = square("Body", _bodySprite, _bodySize, {Size().x * _bodyX, GroundY() + 0.44f * _bodySize});
    _boom = square("Boom", _boomSprite, _boomLength, {});
    _stick = square("Stick", _stickSprite, _stickLength, {});
    _bucket = MakeCarrier("Bucket", _bucketSprite, Vec2(_bucketSize), RestPoint());
    // From here on the bucket's position is that of its hinge, and it turns about it. That is why
    // DigPoint and DumpPoint add HingeOffset: with a hinge at {0.73, 0.79} and a size of 150, it
    // lies 34.5 to the right of the picture's centre and 43.5 above it.
    _bucket->SetPivot(_bucketHinge);
    UpdateArm();
}

// The picture is drawn in front of the load, so that rocks show only where they rise above its rim.
Node& UIExcavatorCelebration::MakeCarrier(std::string name, Ref<Sprite> sprite, Vec2 size, Vec2 at)
{
    Node& carrier = GetNode().CreateChild(std::move(name));
    carrier.SetAnchor({0, 0});
    carrier.SetSize(size);
    carrier.SetPosition(at);
    carrier.CreateChild("Load");
    UIPooledImage::Create(carrier, sprite, Color::White, size).Image().SetPreserveAspect(true);
    return carrier;
}

Vec2 UIExcavatorCelebration::DigPoint() const
{
    return Vec2(Size().x * _pileX, GroundY()) + Vec2(0.08f, 0.5f) * _pileSize + HingeOffset();
}

Vec2 UIExcavatorCelebration::DumpPoint() const
{
    // The middle of the bed's upper edge, by default {-0.15, 0.3} of the truck's size, or 63 left
    // of its centre and 100.8 above. It is reckoned from TruckStop, not from the truck itself, so
    // it fits only while the truck stands there.
    const Vec2 aboveTheBed = TruckStop() + (_bedCenter + Vec2(0, _bedHalf.y)) * _truckSize;
    return aboveTheBed + Vec2(-0.2f, 0.7f) * _bucketSize + HingeOffset();
}

void UIExcavatorCelebration::OnPointerDown(const PointerEvent&)
{
    NoteTouch();
    // A flag, not a count: a tap during a scoop starts the next one as soon as the bucket is back,
    // but five such taps still give one scoop.
    _tapQueued = true;
}

void UIExcavatorCelebration::Update()
{
    const float dt = Time::Delta();
    // The idle clock stands still while a hint is up; WaitForTap sets it back to zero.
    if (!IsHinting())
        _idleTime += dt;
    for (Rock* rock : _rocksInTruck)
        MoveRock(*rock, dt);
    UpdateSparkles(dt);
}

// The elbow lies where the boom's circle about the shoulder meets the stick's about the hinge, on the upper side.
void UIExcavatorCelebration::UpdateArm()
{
    const Vec2 reach = _bucket->Position() - Shoulder();
    // Keeps the two circles crossing and the divisor below above zero. With lengths 380 and 320
    // the span stays between 61 and 699.
    const float span = Clamp(Length(reach), std::abs(_boomLength - _stickLength) + 1, _boomLength + _stickLength - 1);
    // The law of cosines gives the elbow's distance along the line to the hinge, and Pythagoras
    // its distance from that line. For a span of 500: (250000 + 144400 - 102400) / 1000 = 292
    // along, and about 243 across.
    const float along = (span * span + _boomLength * _boomLength - _stickLength * _stickLength) / (2 * span);
    const float across = std::sqrt(std::max(0.f, _boomLength * _boomLength - along * along));
    const Vec2 forwards = Normalized(reach);
    // The sign turns the perpendicular over when the bucket is left of the shoulder; without it
    // the elbow would bend downwards there.
    const Vec2 upwards = Sign(forwards.x) * Vec2(-forwards.y, forwards.x);
    const Vec2 elbow = Shoulder() + forwards * along + upwards * across;
    SpanSegment(*_boom, Shoulder(), elbow);
    // Ends at the real hinge, not at the clamped span, so a bucket out of reach stretches the
    // stick's picture instead of coming loose.
    SpanSegment(*_stick, elbow, _bucket->Position());
}

void UIExcavatorCelebration::SpanSegment(Node& segment, Vec2 from, Vec2 to) const
{
    segment.SetPivot({_armInset, 0.5f});
    segment.SetPosition(from);
    // The joints lie inside the picture by _armInset at either end, so the picture must be longer
    // than the gap between them: a gap of 380 needs 380 / 0.854, about 445.
    segment.SetSize(Vec2(Distance(from, to) / (1 - 2 * _armInset)));
    segment.SetRotation(Degrees(AngleOf(to - from)));
}

Routine UIExcavatorCelebration::PlayRoutine()
{
    const float offStage = Size().x + _truckSize.x;
    for (int truck = 0; truck < _truckCount; ++truck) {
        _truck->SetPosition({offStage, TruckStop().y});
        co_await DriveIn(_truck, TruckStop().x, _truckSpeed, 500, 0);
        // Drops taps made while the truck was driving in, which would otherwise set off a scoop by
        // themselves.
        _tapQueued = false;
        // A member and not a local, because Pour stacks the rocks by it. During a scoop it holds
        // the number of scoops already in the truck.
        for (_loaded = 0; _loaded < _scoopsPerTruck; ++_loaded) {
            co_await WaitForTap(truck == 0 && _loaded == 0 && NeedsTapHint());
            co_await Scoop();
        }
        CheerFullTruck();
        if (truck == _truckCount - 1)
            LaunchSpecial(_truck->Position());
        co_await Bounce(_truck, 0.1f, 0.5f, 0.8f);
        co_await DriveOff(_truck, offStage, _truckSpeed, 0);
        // The same truck node comes back for the next round, so its load is cleared once it is off
        // the stage.
        _rocksInTruck.ReleaseAll();
    }
    co_await FinishAfterReveal(FinishDelay);
}

Routine UIExcavatorCelebration::WaitForTap(bool firstTime)
{
    _idleTime = 0;
    // Taking the tap also clears it. One that is already queued ends the wait without a frame's
    // delay.
    while (!std::exchange(_tapQueued, false)) {
        if (IsHintDue(firstTime))
            ShowHint(*_pile);
        co_await NextFrame();
    }
    AnswerHint();
}

Routine UIExcavatorCelebration::Scoop()
{
    co_await MoveBucket({DigPoint(), 45}, 0.4f);
    Dig();
    co_await MoveBucket({DigPoint() + Vec2(0.4f, 0.3f) * _bucketSize, -30}, 0.35f);
    // A pose without an angle means 0, so this move also levels the bucket on its way up.
    co_await MoveBucket({RestPoint()}, 0.35f, 60);
    co_await MoveBucket({DumpPoint()}, 0.45f, 80);
    co_await TipBucket();
    co_await WaitSeconds(0.25f);
    co_await MoveBucket({DumpPoint()}, 0.2f);
    co_await MoveBucket({RestPoint()}, 0.4f, 60);
}

Routine UIExcavatorCelebration::MoveBucket(Pose to, float duration, float arc)
{
    const Pose from{_bucket->Position(), _bucket->Rotation()};
    for (float time = 0; time < duration; time += Time::Delta()) {
        const float s = SmoothStep(time / duration);
        _bucket->SetPosition(Lerp(from.Hinge, to.Hinge, s) + Vec2(0, arc * Arch(s)));
        _bucket->SetRotation(Lerp(from.Angle, to.Angle, s));
        co_await NextFrame();
    }
    // The loop ends before it has drawn the full duration, so the exact pose is set here, without
    // the arc. The next move starts from whatever pose this one leaves.
    _bucket->SetPosition(to.Hinge);
    _bucket->SetRotation(to.Angle);
}

// The rocks fall out half way through the tilt.
Routine UIExcavatorCelebration::TipBucket()
{
    constexpr float Tipped = 120;
    // Runs beside this routine so that the angle can be watched and the rocks let go past 60
    // degrees. The second wait keeps Scoop from starting its next move while this one still sets
    // the bucket's pose.
    const RoutineHandle tilting = StartRoutine(MoveBucket({DumpPoint(), Tipped}, 0.25f));
    while (_bucket->Rotation() <= Tipped / 2)
        co_await NextFrame();
    Pour();
    while (tilting)
        co_await NextFrame();
}

void UIExcavatorCelebration::Dig()
{
    PlayEffect(_dustEffectTemplate, DigPoint(), 0.6f * _pileSize, _groundColor);
    SoundService::Play(SoundService::Sound::Click);
    // Not awaited, so the bucket moves on while the pile springs back.
    StartRoutine(SquashPile());
    FillBucket();
}

Routine UIExcavatorCelebration::SquashPile()
{
    for (float time = 0; time < 0.3f; time += Time::Delta()) {
        const float squash = 0.08f * Arch(time / 0.3f);
        _pile->SetScale({1 + squash, 1 - squash});
        co_await NextFrame();
    }
    _pile->SetScale(1);
}

void UIExcavatorCelebration::FillBucket()
{
    const float side = _rockSize * _bucketRockScale;
    // From the picture's corner to its centre, where the load is measured from: {0.44, 0.28} of
    // 150 becomes {-9, -33}.
    const Vec2 hollow = (_bucketCavity - 0.5f) * _bucketSize;
    for (int i = 0; i < _rocksPerScoop; ++i) {
        const Vec2 size(side * Random::Range(0.9f, 1.1f));
        UIPooledImage& rock = UIPooledImage::Get(LoadOf(*_bucket), _rockSprite, Color::White, size);
        rock.Image().SetPreserveAspect(true);
        // Spreads the rocks evenly about the hollow and lifts every second one. Four rocks stand
        // at -1.5, -0.5, 0.5 and 1.5 steps of 0.3 rock sizes.
        rock.Rect().SetPosition(hollow + Vec2(i - (_rocksPerScoop - 1) / 2.f, i % 2) * 0.3f * side);
        rock.Rect().SetRotation(Random::Range(0, 360));
        _rocksInBucket.emplace_back(rock);
    }
}

void UIExcavatorCelebration::Pour()
{
    const Vec2 bed = _bedCenter * _truckSize;
    const Vec2 half = _bedHalf * _truckSize;
    for (const Ref<UIPooledImage>& image : _rocksInBucket) {
        Node& rect = image->Rect();
        // Must be read before the change of parent, while the rock still hangs in the bucket.
        const Vec2 at = LoadOf(*_truck).InverseTransformPoint(rect.WorldPosition());
        rect.SetParent(LoadOf(*_truck));
        rect.SetPosition({Clamp(at.x, bed.x - 0.7f * half.x, bed.x + 0.7f * half.x), at.y});
        // The rock's own angle was measured within the tipped bucket; adding the bucket's keeps it
        // from jumping as it changes parent.
        rect.SetRotation(rect.Rotation() + _bucket->Rotation());

        Rock& rock = _rocksInTruck.Add(*image);
        rock.FromSize = rect.Size().x;
        rock.ToSize = rock.FromSize / _bucketRockScale;
        rock.Velocity = {Random::Range(-90, 90), Random::Range(0, 120)};
        // Each scoop comes to rest higher than the last. By default the first lands at 33.6 +
        // 20.2, about 54 above the truck's centre, and later ones 21.6 higher per scoop, plus up
        // to 14.4 at random.
        rock.FloorY = bed.y + 0.3f * half.y + _rockSize * (0.3f * _loaded + Random::Range(0, 0.2f));
    }
    // Clears without releasing, since the images now belong to the truck's list.
    _rocksInBucket.clear();
    SoundService::Play(SoundService::Sound::Place);
}

void UIExcavatorCelebration::MoveRock(Rock& rock, float dt) const
{
    Node& rect = rock.Image->Rect();
    // Growing comes before the test for landing, so a rock that lands early still reaches its full
    // size.
    rock.GrowAge += dt;
    rect.SetSize(Vec2(Lerp(rock.FromSize, rock.ToSize, SmoothStep(rock.GrowAge / RockGrowTime))));
    if (rock.Landed)
        return;
    rock.Velocity.x *= 1 - 4 * dt;
    rock.Velocity.y -= Gravity * dt;
    const Vec2 at = rect.Position() + rock.Velocity * dt;
    rock.Landed = at.y <= rock.FloorY;
    // A long frame could carry the rock through the floor, so it is held at FloorY in the very
    // step that marks it as landed.
    rect.SetPosition({at.x, std::max(at.y, rock.FloorY)});
}

void UIExcavatorCelebration::CheerFullTruck()
{
    const Vec2 roof = _truck->Position() + Vec2(0, 0.3f * _truckSize.y);
    PlayEffect(_honkEffectTemplate, roof, 0.7f * _truckSize.x);
    Sparkles().Spawn(roof, 10, 0.3f * _truckSize.x, 140, 260, 80);
    SoundService::Play(SoundService::Sound::Place);
}
