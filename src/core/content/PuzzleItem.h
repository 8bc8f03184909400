#pragma once

#include "core/art/SecretContent.h"
#include "core/content/ItemSubtype.h"
#include "core/content/PlacementType.h"

// Which picture an item shows: a plain sprite, or else stored art by its key. Both are empty for none.
struct PictureId {
    Ref<Sprite> Plain;
    std::string_view StoredKey;

    bool operator==(const PictureId&) const = default;
};

// A picture that the child can place, and the rules for where it belongs.
class PuzzleItem final : public Object {
public:
    void ListFields(FieldList& fields);

    // Its identity in the progress records and the art store; empty when it has none.
    const std::string& Key() const { return _textureGuid; }
    // For the log.
    const std::string& DisplayName() const;
    // The keys that older versions stored it under.
    std::vector<std::string> GetLegacyKeys() const;
    bool IsSecret() const { return _isSecret; }

    // Masks, in which 0 means any
    int Type() const { return _type; }
    int SceneTypes() const { return _sceneTypes; }
    PlacementType Placements() const { return _placements; }
    bool Matches(int wantedType, int wantedScene, PlacementType wantedPlacement) const;
    // In the air or under water, with nothing to stand on.
    static bool IsFloating(PlacementType placement);

    int Subtype() const { return _subtype; }
    bool HasSubtype() const { return _subtype != ItemSubtype::None; }
    // The same item, the same picture or the same subtype. A scene never shows two of a kind.
    bool IsSameKind(const PuzzleItem& other) const;

    bool HasArt() const { return _sprite || _isStoredArt; }
    bool IsArtReady() const { return HasArt(); }
    bool IsStoredArt() const { return !_sprite && _isStoredArt; }
    // Builds stored art now if need be.
    Ref<::Sprite> Sprite() const;
    // Null for stored art that is not built yet.
    Ref<::Sprite> LoadedSprite() const;
    SecretContent::ArtRequest ArtRequest() const { return {EnumUnlockKind::Item, Key(), _art}; }
    // The file of the content that the picture is made from; empty for none.
    std::string PictureFile() const;
    PictureId ArtKey() const;
    // In pixels, known without loading the picture.
    Vec2 ArtSize() const;
    float Scale() const { return _scale; }
    bool HasPivot() const { return _hasPivot; }
    Vec2 Pivot() const { return _pivot; }

private:
    const std::string& SpriteName() const;
    const std::string& TextureName() const;

    int _type = 0;
    int _sceneTypes = 0;
    PlacementType _placements = PlacementType::NONE;
    Ref<::Sprite> _sprite;
    Ref<Texture> _texture;
    std::string _textureGuid;
    bool _isStoredArt = false;
    SecretArt _art;
    std::string _strippedSpriteName;
    std::string _strippedTextureName;
    float _scale = 1;
    bool _hasPivot = false;
    Vec2 _pivot{0.5f, 0};
    bool _isSecret = false;
    int _subtype = ItemSubtype::None;
};
