/*
 * Takes its pieces from a pool on enabling and releases them on disabling; in between, Update
 * advances a clock of each piece's own. A clock starts at zero or below, which staggers the first
 * falls, and later wraps at the piece's duration so that it falls again. Shape, colour, size and
 * duration follow from the piece's index and not from chance.
 */
#include "ui/widgets/UIConfettiSpawner.h"

#include "engine/base/Time.h"
#include "engine/canvas/DrawingLayer.h"
#include "engine/scene/FieldList.h"

namespace {

constexpr Color Palette[] = {
    Color::FromBytes(255, 138, 101), Color::FromBytes(255, 213, 79), Color::FromBytes(129, 199, 132),
    Color::FromBytes(79, 195, 247),  Color::FromBytes(240, 98, 146), Color::FromBytes(186, 104, 200),
    Color::FromBytes(174, 213, 129), Color::FromBytes(255, 183, 77), Color::FromBytes(77, 208, 225),
    Color::FromBytes(229, 115, 115),
};

} // namespace

void UIConfettiSpawner::ListFields(FieldList& fields)
{
    fields.Add("_shapes", _shapes);
    fields.Add("_count", _count);
    fields.Add("_sizeRange", _sizeRange);
    fields.Add("_durationRange", _durationRange);
    fields.Add("_spawnDelay", _spawnDelay);
    fields.Add("_rotation", _rotation);
}

void UIConfettiSpawner::Awake()
{
    GetNode().GetOrAdd<DrawingLayer>();
}

void UIConfettiSpawner::OnEnable()
{
    // Checked before any piece is added, because AddPiece takes the index modulo the number of
    // shapes.
    if (_shapes.empty())
        throw ContentError("The confetti of '" + GetNode().Path() + "' has no shapes");
    for (int i = 0; i < _count; ++i)
        AddPiece(i);
}

void UIConfettiSpawner::Update()
{
    for (Piece* piece : _pieces) {
        piece->Time += Time::RealDelta();
        if (piece->Time >= 0)
            Fall(*piece);
    }
}

void UIConfettiSpawner::AddPiece(int index)
{
    // Cycles through four sizes: 22, 32, 42 and 52 with the default range.
    const float size = Lerp(_sizeRange.x, _sizeRange.y, index % 4 / 3.f);
    UIPooledImage& image =
        UIPooledImage::Get(GetNode(), _shapes[index % _shapes.size()], Palette[index % std::size(Palette)], Vec2(size));
    // Spreads the pieces from 0.04 to 0.96 of the width. The max keeps a single piece from
    // dividing by zero and leaves it at 0.04.
    image.Rect().SetAnchor({index * 0.92f / std::max(_count - 1, 1) + 0.04f, 1});
    // Stays unseen until its time reaches zero and Fall enables it.
    image.Image().SetEnabled(false);

    Piece& piece = _pieces.Add(image);
    // Five durations against four sizes: the same pair comes back only after 20 pieces.
    piece.Duration = Lerp(_durationRange.x, _durationRange.y, index % 5 * 0.25f);
    piece.Time = -_spawnDelay * index;
    piece.Size = size;
}

void UIConfettiSpawner::Fall(Piece& piece) const
{
    float fallen = piece.Time / piece.Duration;
    if (fallen >= 1) {
        // After a long pause, too, the piece is back in view with the next frame.
        piece.Time = Repeat(piece.Time, piece.Duration);
        // Draws the piece at its start for this frame, while the remainder kept in Time places it
        // in the next.
        fallen = 0;
    }
    piece.Image->Image().SetEnabled(true);
    // Travels from one size above the top edge to one size below the bottom: with a height of 1000
    // and a size of 50, from 50 to -1050.
    piece.Image->Rect().SetPosition({0, piece.Size - fallen * (GetNode().Size().y + 2 * piece.Size)});
    piece.Image->Rect().SetRotation(-_rotation * fallen);
}
