/*
 * Loads a constellation's picture, tint, stars and links from its fields, and reports a link that
 * isn't a pair.
 */
#include "celebrations/games/ConstellationFigure.h"

void ConstellationFigure::ListFields(FieldList& fields)
{
    fields.Add("Picture", Picture);
    fields.Add("Tint", Tint);
    fields.Add("Points", Points);
    fields.Add("Links", Links);
}

void ReadField(const FieldValue& value, ConstellationFigure::Link& link)
{
    if (value.Count() != 2)
        value.Fail("expected a pair of stars");
    link = {value[0].AsInt(), value[1].AsInt()};
}
