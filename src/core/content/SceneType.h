#pragma once

#include "core/content/PlacementType.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

#include <vector>

// A kind of place, such as a farm or a reef: which items belong there, how it sounds, and what bursts out when a
// piece lands.
class SceneType final : public Object {
public:
    SceneType() = default;
    SceneType(int type, std::string name) : _type(type), _name(std::move(name)) {}

    void ListFields(FieldList& fields);

    // Its bit in the masks of scene types.
    int Type() const { return _type; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Ref<AudioClip>>& Clips() const { return _clips; }
    const std::vector<std::string>& WebClips() const { return _webClips; }
    bool HasClips() const { return !_clips.empty() || !_webClips.empty(); }
    float Volume() const { return _volume; }
    // The shortest and the longest gap between two ambient sounds, in seconds.
    Vec2 Interval() const { return _interval; }

    // Whether its effects suit every placement of the cell.
    bool FitsPlacement(PlacementType cellPlacement) const;
    // Appends those that the list does not hold yet.
    void CollectPlaceEffects(std::vector<Ref<Template>>& result) const;

private:
    int _type = 0;
    std::string _name;
    std::vector<Ref<AudioClip>> _clips;
    std::vector<std::string> _webClips;
    float _volume = 0.35f;
    Vec2 _interval{2.5f, 7};
    std::vector<Ref<Template>> _placeEffects;
    PlacementType _effectPlacements = PlacementType::NONE;
};
