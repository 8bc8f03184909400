/*
 * Scales the frame by the smaller ratio of room to frame: a room of 800 by 600 and a frame of 1000
 * by 500 give 0.8.
 */
#include "ui/widgets/UIFitFrame.h"

#include "engine/scene/FieldList.h"

void UIFitFrame::ListFields(FieldList& fields)
{
    fields.Add("_frame", _frame);
}

void UIFitFrame::Fit()
{
    if (!_frame)
        return;
    const Vec2 room = GetNode().Size();
    const Vec2 frame = _frame->Size();
    // An empty side on either leaves the scale as it was and avoids a division by zero.
    if (std::min({room.x, room.y, frame.x, frame.y}) > 0)
        _frame->SetScale(std::min(room.x / frame.x, room.y / frame.y));
}
