/*
 * Reads the record of a scene type and decides whether its landing effects suit a cell, gathering
 * them into a list that callers can share between several types.
 */
#include "core/content/SceneType.h"

#include "engine/base/Lists.h"
#include "engine/scene/FieldList.h"

void SceneType::ListFields(FieldList& fields)
{
    fields.Add("_type", _type);
    fields.Add("_name", _name);
    fields.Add("_clips", _clips);
    fields.Add("_webClips", _webClips);
    fields.Add("_volume", _volume);
    fields.Add("_interval", _interval);
    fields.Add("_placeEffects", _placeEffects);
    fields.Add("_effectPlacements", _effectPlacements);
}

bool SceneType::FitsPlacement(PlacementType cellPlacement) const
{
    if (_effectPlacements == PlacementType::NONE)
        return true;
    // Each flag of the cell must be allowed. With Stand and Branch allowed (6), a cell of 2 fits,
    // but one of 3 does not, as 3 & 6 is 2.
    return cellPlacement != PlacementType::NONE && (cellPlacement & _effectPlacements) == cellPlacement;
}

void SceneType::CollectPlaceEffects(std::vector<Ref<Template>>& result) const
{
    for (const Ref<Template>& effect : _placeEffects)
        if (!Contains(result, effect))
            result.push_back(effect);
}
