// The ways in which a piece moves.
#include "celebrations/CelebrationBalloon.h"
#include "celebrations/Motion.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasGroup.h"

namespace {

// Caps the speed at four times the distance left, so a piece slows down as it settles. At a
// Speed() of 400 the cap takes over within the last 100 units.
constexpr float SettleRate = 4;
// The scattered offset shrinks by e^(-5t): about a third is left after 0.2 seconds and under 1%
// after one second.
constexpr float ScatterRate = 5;
// How far outside the stage a piece starts, in its own heights.
constexpr float StartMargin = 0.6f;
constexpr int FallAgainTries = 8;
// In fractions of the stage, which is why FlutterAbout divides the position by the stage size
// before testing it.
constexpr Rectangle FlutterArea{0.12f, 0.22f, 0.76f, 0.68f};

} // namespace

void CelebrationBalloon::Update()
{
    if (_isPopped || !_parent)
        return;
    // Comes before the motion step, which reads the stage size and the stored spots that this
    // rescales. The order of the branches below is a precedence: a fluttering piece that was given
    // a swirl turns in the swirl.
    FollowStageSize();
    const float dt = Time::Delta();
    if (_hop)
        Hop(dt);
    else if (_wanderSpeed)
        WanderOn(dt);
    else if (_arc)
        FlyArc(dt);
    else if (_swirl)
        TurnInSwirl(dt);
    else if (_flutter)
        Flutter(dt);
    else if (_approach)
        Approach(dt);
    else
        RiseOrFall(dt);
}

void CelebrationBalloon::PlaceAtStart(float normalizedX)
{
    Node& node = GetNode();
    node.SetAnchor({0, 0});
    node.SetPivot(Vec2(0.5f));
    const float margin = StartMargin * node.Size().y;
    // A piece 200 high starts with its centre 120 units outside: at y -120 when rising, or at 1200
    // when falling on a stage 1080 high.
    node.SetPosition({_baseX, _fallDown ? _stageSize.y + margin : -margin});
    if (_flutter) {
        // A hovering flutterer enters from the side nearer its spot, at a random height. One
        // without a spot enters from a random side and uses normalizedX for its height instead, so
        // 0.5 gives 0.575 of the stage.
        const bool fromLeft = (Hovers() ? normalizedX : Random::Value()) < 0.5f;
        const float height = Lerp(0.3f, 0.85f, Hovers() ? Random::Value() : normalizedX);
        node.SetPosition({fromLeft ? -margin : _stageSize.x + margin, _stageSize.y * height});
        _heading = (fromLeft ? 0 : Pi) + Random::Range(-0.4f, 0.4f);
    }
    if (_approach) {
        _approachFrom = _stageSize * Vec2{Random::Range(0.42f, 0.58f), Random::Range(0.55f, 0.68f)};
        // Works out the destination once. Approach only interpolates towards it, so a later change
        // of _baseX or _hoverY does not redirect the piece.
        _approachTo = {_baseX, Hovers() ? _hoverY : _stageSize.y * Random::Range(0.3f, 0.78f)};
        _approachAge = 0;
        _nearness = 0;
        node.SetPosition(_approachFrom);
        node.SetScale(_farScale);
    }
}

// When the screen is turned, a piece that kept its place could wait out of the child's reach for ever.
void CelebrationBalloon::FollowStageSize()
{
    const Vec2 size = _parent->Size();
    // A stage with a side under 1 is not stored, so the last usable size remains the base for the
    // next ratio.
    if (size == _stageSize || std::min(size.x, size.y) < 1)
        return;
    // The first usable size is only recorded: without an earlier one there is nothing to scale
    // from, and the ratio would divide by zero.
    const Vec2 old = std::exchange(_stageSize, size);
    if (std::min(old.x, old.y) < 1)
        return;
    const Vec2 ratio = size / old;
    const auto refit = [ratio](Ring& ring) {
        ring.Center *= ratio;
        // Radius follows the height, and Stretch makes up the difference in width. With a ratio of
        // (0.5, 2), radius 100 and stretch 1 become 200 and 0.25, so the half width is 50 and the
        // half height 200.
        ring.Radius *= ratio.y;
        ring.Stretch *= ratio.x / ratio.y;
    };
    GetNode().SetPosition(Position() * ratio);
    _baseX *= ratio.x;
    _hoverY *= ratio.y;
    _approachFrom *= ratio;
    _approachTo *= ratio;
    if (_fallRange)
        *_fallRange *= ratio.x;
    if (_hop)
        _hop->Range *= ratio.x;
    if (_swirl) {
        refit(_swirl->Target);
        _swirl->Radius *= ratio.y;
    }
    if (_ceiling) {
        refit(_ceiling->Circle);
        _ceiling->Y *= ratio.y;
    }
}

void CelebrationBalloon::Release()
{
    _hoverY = NoHover;
    // The age keeps growing while a piece hovers, and PassBy measures from _approachTime. Without
    // this cap, a piece released after 12 seconds with an approach of 2 and a pass of 1 would
    // start at passed = 10 and vanish at once.
    _approachAge = std::min(_approachAge, _approachTime);
}

float CelebrationBalloon::Wave(float speed) const
{
    return std::sin(speed * Time::Now() + _swayPhase);
}

float CelebrationBalloon::HoverBob() const
{
    return 0.3f * _swayAmplitude * Wave(0.7f * _swaySpeed);
}

float CelebrationBalloon::Spin() const
{
    // The angle comes from the clock instead of being added up, so changing _spinSpeed in
    // mid-flight would make the piece jump to another angle.
    return _spinSpeed * _spinDirection * Time::Now();
}

float CelebrationBalloon::SwayingTurn() const
{
    // The cosine is a quarter period ahead of the sine in Wave: the tilt is greatest where the
    // sway is fastest, in the middle, and zero at its two ends.
    return Spin() - _tiltAngle * std::cos(_swaySpeed * Time::Now() + _swayPhase);
}

float CelebrationBalloon::Speed() const
{
    return _stageSize.y * _riseSpeed * _speedScale;
}

// Rising and falling

void CelebrationBalloon::RiseOrFall(float dt)
{
    // Takes out the offset that the last frame added. Otherwise what is left of the scatter would
    // be counted into the track again in every frame.
    float y = Position().y - _scatter.y;
    if (Hovers()) {
        const float target = _hoverY + HoverBob();
        const float distance = std::abs(target - y);
        y = MoveTowards(y, target, std::min(Speed(), SettleRate * distance) * dt);
        // Once set, this stays set while the piece hovers, so the bobbing target cannot clear it.
        // With a sway amplitude of 20 the piece counts as settled within 11 units.
        _isHovering |= distance < 0.5f * _swayAmplitude + 1;
    } else {
        y += (_fallDown ? -Speed() : Speed()) * dt;
        // A piece that falls again and again counts as hovering all the way; one that is leaving
        // does not.
        _isHovering = _fallRange.has_value();
    }
    _scatter *= std::exp(-ScatterRate * dt);
    const Vec2 track{_baseX + _swayAmplitude * Wave(_swaySpeed), y};
    GetNode().SetPosition(track + _scatter);
    GetNode().SetRotation(SwayingTurn());

    const float height = GetNode().Size().y;
    // Tested on the track without the scatter. CircleFrom sets _swirl, so from the next frame on
    // Update calls TurnInSwirl instead of this method.
    if (_ceiling && (_fallDown ? y <= _ceiling->Y : y >= _ceiling->Y))
        CircleFrom(track, _ceiling->Circle, _ceiling->Speed);
    else if (_fallDown ? y < -1.5f * height : y > _stageSize.y + height)
        _fallRange ? RestartFall() : Escape();
}

void CelebrationBalloon::FallAgain(Vec2 range)
{
    _fallRange = range;
    // With a hover height the piece would stop there and never reach the edge at which RestartFall
    // is called.
    _hoverY = NoHover;
}

void CelebrationBalloon::RestartFall()
{
    const float lastX = _baseX;
    for (int i = 0; i < FallAgainTries; ++i) {
        _baseX = Random::Range(*_fallRange);
        // Wants a new column at least a quarter of the range away: for 200 to 1000, 200 units from
        // the last. If all eight tries fail, the last pick stands.
        if (std::abs(_baseX - lastX) >= (_fallRange->y - _fallRange->x) / 4)
            break;
    }
    // A rising piece put back at the top would never come into view again.
    const float margin = StartMargin * GetNode().Size().y;
    GetNode().SetPosition({_baseX, _fallDown ? _stageSize.y + margin : -margin});
}

void CelebrationBalloon::ScatterFrom(Vec2 from)
{
    // Needs the hover spot to be set already. From (900, 300) with the spot at (1000, 700) the
    // offset is (-100, -400); RiseOrFall subtracts it, finds the track at y 700, and lets the
    // offset fade.
    _scatter = from - Vec2(_baseX, _hoverY);
    GetNode().SetPosition(from);
    _isHovering = true;
}

// Circling

void CelebrationBalloon::CircleAtCeiling(float ceiling, const Ring& ring, float speed)
{
    // Flutter never looks at _ceiling, so a fluttering piece joins the ring directly from where it
    // is.
    if (_flutter) {
        CircleFrom(Position(), ring, speed);
        return;
    }
    if (ceiling > 0)
        _ceiling = Ceiling{ceiling, ring, speed};
    // A piece that kept its hover height could settle below the ceiling and never circle. With a
    // ceiling of 0 or less, none is set here, and the piece just travels on.
    _hoverY = NoHover;
}

void CelebrationBalloon::CircleFrom(Vec2 from, const Ring& ring, float speed)
{
    _speedScale = speed;
    // TurnInSwirl asks only whether there is a hover height, not what it is. Having one keeps the
    // piece on the ring; Release takes it away and lets the piece spiral out.
    _hoverY = 1;
    Swirl(from, ring);
}

void CelebrationBalloon::Swirl(Vec2 from, const Ring& ring)
{
    // Undoes the stretch that TurnInSwirl applies, so the piece starts without a jump. With
    // stretch 2, an offset of (200, 0) is stored as radius 100 and drawn at 200 again. Stretch
    // must not be zero.
    const Vec2 offset = (from - ring.Center) / Vec2(ring.Stretch, 1);
    _swirl = Swirling{ring, AngleOf(offset), Length(offset)};
    GetNode().SetPosition(from);
}

void CelebrationBalloon::TurnInSwirl(float dt)
{
    auto& [ring, angle, radius] = *_swirl;
    // After a release the target lies at 1.5 stage heights, beyond the 1.2 at which the piece
    // escapes, so easing towards it still carries the piece over that limit.
    const float wanted = Hovers() ? ring.Radius + HoverBob() : 1.5f * _stageSize.y;
    radius = Lerp(radius, wanted, FollowShare(_swirlPull * _speedScale, dt));
    const float offRing = std::abs(radius - ring.Radius);
    angle += dt * _speedScale * ring.Direction * Lerp(_swirlSpin, _swirlSpinIn, offRing / (0.3f * _stageSize.y));
    GetNode().SetPosition(ring.Center + Direction(angle) * radius * Vec2(ring.Stretch, 1));
    GetNode().SetRotation(SwayingTurn());
    // Set afresh in each frame, unlike in RiseOrFall, so a piece pushed off its ring stops
    // counting as hovering.
    _isHovering = Hovers() && offRing < _swayAmplitude + 1;
    // Update does not call Flutter while a swirl is set, so the flapping has to be driven from
    // here.
    if (_flutter)
        Flap();
    if (!Hovers() && radius > 1.2f * _stageSize.y)
        Escape();
}

// Arcs

void CelebrationBalloon::ArcAcross(float duration)
{
    _isHovering = true;
    StartArc(Random::Chance(0.5f), duration);
}

void CelebrationBalloon::StartArc(bool fromLeft, float duration)
{
    const auto beyondEdge = [this](bool left) {
        // The pivot is at the centre, so a full width beyond the edge leaves half a width between
        // the piece and the stage.
        const float width = GetNode().Size().x;
        return Vec2(left ? -width : _stageSize.x + width, _stageSize.y * Random::Range(0.2f, 0.55f));
    };
    _arc = Leap{beyondEdge(fromLeft), beyondEdge(!fromLeft), _stageSize.y * Random::Range(0.25f, 0.4f), duration};
    GetNode().SetPosition(_arc->From);
}

void CelebrationBalloon::FlyArc(float dt)
{
    _arc->Age += dt;
    if (_arc->Age >= _arc->Duration) {
        // A piece that flew leftwards now waits beyond the left edge, so the next arc starts from
        // the left. It flies back and forth, with new random heights each time.
        StartArc(_arc->To.x < _arc->From.x, _arc->Duration);
        return;
    }
    GetNode().SetPosition(Jump(_arc->From, _arc->To, _arc->Height, _arc->Age / _arc->Duration));
    GetNode().SetRotation(Spin());
}

// Wandering

void CelebrationBalloon::Wander(float speed)
{
    _wanderSpeed = speed;
    // Upwards, give or take 0.6 radians, about 34 degrees.
    _heading = Pi / 2 + Random::Range(-0.6f, 0.6f);
}

void CelebrationBalloon::WanderOn(float dt)
{
    // It walks straight until it has come in: one that veered below the edge would linger there, or be lost.
    if (_isHovering)
        _heading += dt * 0.9f * Wave(0.7f);
    const Vec2 way = Direction(_heading);
    const Vec2 at = Position() + way * *_wanderSpeed * dt;
    const Vec2 min = GetNode().Size() / 2.f;
    const Vec2 max = _stageSize - min;
    // Turns only a piece that is heading outwards. One still beyond the edge but already on its
    // way in would otherwise be flipped again in each frame and stay stuck there. The mirroring
    // keeps the vertical part: 0.3 becomes about 2.84.
    if ((at.x < min.x && way.x < 0) || (at.x > max.x && way.x > 0))
        _heading = Pi - _heading;
    if ((at.y < min.y && way.y < 0) || (at.y > max.y && way.y > 0))
        _heading = -_heading;
    _isHovering |= at.y > min.y;
    GetNode().SetPosition(at);
    GetNode().SetRotation(SwayingTurn());
}

// Hopping

void CelebrationBalloon::HopAlongBottom(float ground, Vec2 range, float interval)
{
    const float x = Clamp(_baseX, range.x, range.y);
    // The first leap goes straight up, from a full height below the stage to the ground.
    _hop = Hopping{range, interval, Leap{{x, -GetNode().Size().y}, {x, ground}, 0.3f * _stageSize.y, 0.7f}};
    _nearness = 1;
    _isHovering = false;
    // PlaceAtStart may have left the piece at _farScale, and Approach, which would enlarge it, no
    // longer runs once _hop is set.
    GetNode().SetScale(1);
    GetNode().SetPosition(_hop->Flight.From);
}

void CelebrationBalloon::Hop(float dt)
{
    Leap& flight = _hop->Flight;
    // Age stays at or past Duration after the landing, which keeps the piece resting until
    // RestBetweenHops stores a new Leap.
    if (flight.Age >= flight.Duration) {
        RestBetweenHops(dt);
        return;
    }
    flight.Age += dt;
    const float t = flight.Age / flight.Duration;
    GetNode().SetPosition(Jump(flight.From, flight.To, flight.Height, t));
    GetNode().SetRotation((flight.To.x > flight.From.x ? -25 : 25) * Arch(t));
    if (t >= 1) {
        _hop->Landed = 0;
        _hop->Wait = Random::Range(0.6f, 1.4f) * _hop->Interval;
        _isHovering = true;
    }
}

void CelebrationBalloon::RestBetweenHops(float dt)
{
    _hop->Landed += dt;
    // The factor 4 takes the arch from 0 to 1 within the first quarter second after landing.
    const float squash = 0.22f * Arch(4 * _hop->Landed);
    GetNode().SetScale({1 + squash, 1 - squash});
    GetNode().SetRotation(0);
    if (_hop->Landed < _hop->Wait)
        return;

    const Vec2 from = Position();
    const Vec2 range = _hop->Range;
    float step = Random::Range(120, 320);
    step *= Random::Sign();
    // In a range of 200 to 1000, a step of 250 from 900 turns round and ends at 650. Where the
    // range is too narrow for either direction, the clamp below stops the piece at its edge.
    if (from.x + step < range.x || from.x + step > range.y)
        step = -step;
    // The first leap aimed at the ground and each later one copies its To.y, so the ground height
    // is handed on from hop to hop.
    const Vec2 to{Clamp(from.x + step, range.x, range.y), _hop->Flight.To.y};
    _hop->Flight = Leap{from, to, Random::Range(110, 220), Random::Range(0.5f, 0.65f)};
    _isHovering = false;
    GetNode().SetScale(1);
}

// Fluttering

void CelebrationBalloon::Flutter(float dt)
{
    Hovers() ? FlutterToSpot(dt) : FlutterAbout(dt);
    GetNode().Move({0, 2.4f * dt * _swayAmplitude * Wave(0.5f * _flapSpeed)});
    GetNode().SetRotation(-_tiltAngle * std::cos(_heading));
    Flap();
}

void CelebrationBalloon::FlutterAbout(float dt)
{
    _heading += dt * (1.6f * Wave(1.3f) + 0.9f * std::sin(2.9f * Time::Now() + 2 * _swayPhase));
    // Outside the area the piece is turned back by up to 2.8 radians per second, more than the 1.6
    // + 0.9 = 2.5 that the random-looking turn above can reach, so it cannot wander off.
    if (!FlutterArea.Contains(Position() / _stageSize))
        Steer(_stageSize * Vec2(0.5f, 0.58f) - Position(), 2.8f * dt);
    GetNode().Move(Direction(_heading) * Speed() * dt);
    _isHovering = false;
}

void CelebrationBalloon::FlutterToSpot(float dt)
{
    const Vec2 spot = Vec2(_baseX, _hoverY) + _swayAmplitude * Vec2(Wave(1.1f), 0.5f * Wave(2.2f));
    const float distance = Distance(spot, Position());
    // Protects the division below when the piece is already on its spot.
    if (distance > 0.01f) {
        const Vec2 ahead = (spot - Position()) / distance;
        // A sideways push, at right angles to the way ahead. It fades over the last 300 units, to
        // half at 150, so the piece still arrives.
        const Vec2 swerve = Vec2(-ahead.y, ahead.x) * Wave(3) * std::min(distance / 300, 1.f);
        const Vec2 velocity = (ahead + swerve) * std::min(Speed(), SettleRate * distance);
        _heading = AngleOf(velocity);
        GetNode().Move(velocity * dt);
    }
    _isHovering |= distance < _swayAmplitude + 1;
}

void CelebrationBalloon::Steer(Vec2 direction, float maxStep)
{
    // Takes the shorter way round: from 3.0 to -3.0 radians the turn is about 0.28, not -6.
    const float turn = Radians(DeltaAngle(Degrees(_heading), Degrees(AngleOf(direction))));
    _heading += Clamp(turn, -maxStep, maxStep);
}

void CelebrationBalloon::Flap()
{
    // The height holds the true size, as flapping changes only the width. Reading the width back
    // would multiply the spread in again each frame and shrink the piece away.
    const float size = GetNode().Scale().y;
    const float spread = 0.35f + 0.65f * std::abs(std::cos(_flapSpeed * Time::Now() + _swayPhase));
    GetNode().SetScale({size * spread, size});
}

// Coming from the distance

void CelebrationBalloon::Approach(float dt)
{
    _approachAge += dt * _speedScale;
    GetNode().SetRotation(Spin());
    // Release caps the age at exactly _approachTime, so the next step forward crosses this line. A
    // piece that never had a hover height passes by as soon as it arrives.
    if (_approachAge > _approachTime && !Hovers()) {
        PassBy();
        return;
    }
    const bool hasArrived = _approachAge >= _approachTime;
    // Testing for arrival first keeps the share from exceeding 1 while the piece hovers, and
    // avoids dividing when _approachTime is 0.
    _nearness = hasArrived ? 1 : EaseIn(_approachAge / _approachTime);
    const Vec2 sway{Wave(_swaySpeed), std::cos(0.8f * _swaySpeed * Time::Now() + _swayPhase)};
    GetNode().SetPosition(Lerp(_approachFrom, _approachTo, _nearness) + sway * _swayAmplitude * _nearness);
    GetNode().SetScale(Lerp(_farScale, 1, _nearness));
    _isHovering = hasArrived && Hovers();
}

void CelebrationBalloon::PassBy()
{
    // The pass takes at least 0.05 seconds, so a _passTime of 0 does not divide by zero.
    const float passed = (_approachAge - _approachTime) / std::max(_passTime, 0.05f);
    _isHovering = false;
    _nearness = 1;
    GetNode().SetPosition(_approachTo + (_approachTo - _approachFrom) * 0.4f * passed);
    GetNode().SetScale(1 + 0.9f * passed);
    // The piece is fully transparent just as passed reaches 1 and it escapes, at 1.9 times its
    // size.
    _group->SetAlpha(1 - passed);
    if (passed >= 1)
        Escape();
}
