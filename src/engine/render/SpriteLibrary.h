#pragma once

#include "engine/render/Sprite.h"

#include <unordered_map>

class FieldValue;

// The plain sprites of the content and their textures, as sprites.json lists them.
class SpriteLibrary {
public:
    // Null when there is no such sprite; a ContentError when the list is malformed.
    Ref<Sprite> Find(const std::string& name);
    // Takes every other texture off the GPU. It is decoded again when it is next drawn.
    void ReleaseAllBut(const std::vector<Ref<Texture>>& kept);

private:
    void ReadList(const FieldValue& list);
    void AddSprite(const std::string& name, const FieldValue& entry);

    std::unordered_map<std::string, std::unique_ptr<Texture>> _textures;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> _sprites;
    bool _isRead = false;
};
