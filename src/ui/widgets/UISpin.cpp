/*
 * Adds speed times real frame time to its node's rotation, wrapped at 360 degrees.
 */
#include "ui/widgets/UISpin.h"

#include "engine/base/Time.h"
#include "engine/scene/FieldList.h"

void UISpin::ListFields(FieldList& fields)
{
    fields.Add("_speed", _speed);
}

void UISpin::Update()
{
    GetNode().SetRotation(Repeat(GetNode().Rotation() + _speed * Time::RealDelta(), 360));
}
