/*
 * Draws a curve as a chain of overlapping straight pieces. Build creates them once and has to run
 * before Lay, which only moves, stretches and turns them.
 */
#include "celebrations/Hose.h"

#include "celebrations/Motion.h"
#include "core/pools/UIPooledImage.h"

void Hose::Build(Node& stage, Color color, float width)
{
    _width = width;
    _root = stage.CreateChild("Hose");
    _root->Stretch();
    for (int i = 0; i < HoseSegments; ++i)
        UIPooledImage::Create(*_root, nullptr, color, Vec2(width)).Rect().SetAnchor({0, 0});
}

bool Hose::LiesAlong(const Curve& curve) const
{
    const auto isNear = [](Vec2 a, Vec2 b) { return LengthSquared(a - b) < 0.01f; };
    // Compares with the curve last laid, so slow drift adds up until a point is 0.1 away. Before
    // the first Lay there is none, and the hose is laid.
    return _laid && std::equal(curve.begin(), curve.end(), _laid->begin(), isNear);
}

void Hose::Lay(const Curve& curve)
{
    if (LiesAlong(curve))
        return;
    _laid = curve;

    Vec2 from = curve[0];
    for (int i = 0; i < HoseSegments; ++i) {
        const float t = (i + 1.f) / HoseSegments;
        // Blending two quadratic curves gives the cubic one. The last piece has t = 1 and ends
        // exactly at the fourth point.
        const Vec2 to = Lerp(Bezier(curve[0], curve[1], curve[2], t), Bezier(curve[1], curve[2], curve[3], t), t);
        Node& segment = _root->Child(i);
        segment.SetPosition((from + to) / 2.f);
        // The pieces overlap, so that no gap opens on the outside of a bend.
        segment.SetSize({Distance(from, to) + 0.6f * _width, _width});
        segment.SetRotation(Degrees(AngleOf(to - from)));
        from = to;
    }
}
