#pragma once

#include "core/art/SecretArt.h"
#include "engine/base/Event.h"
#include "engine/base/Routine.h"
#include "engine/render/Sprite.h"

#include <vector>

// The store of the pictures of secret scenes and items. It builds their sprites, at once or in the background, and
// owns them; callers only borrow. A picture that cannot be shown is a warning and a null sprite, never an error.
class SecretContent {
public:
    struct ArtRequest {
        EnumUnlockKind Kind = EnumUnlockKind::Scene;
        std::string ContentKey;
        SecretArt Art;
    };

    static constexpr std::string_view ResourceFolder = "Secrets/";
    // Real seconds after which nobody waits for a background load any longer.
    static constexpr float PreloadStale = 20;

    // The kind's number and the key, as "1:cow": how the warnings name a picture.
    static std::string ArtId(EnumUnlockKind kind, std::string_view contentKey);
    static std::string ResourcePath(EnumUnlockKind kind, std::string_view contentKey);

    // Null unless it is built already.
    static Ref<Sprite> GetLoadedSprite(EnumUnlockKind kind, std::string_view contentKey);
    // Builds it now if need be.
    static Ref<Sprite> GetSprite(EnumUnlockKind kind, std::string_view contentKey, const SecretArt& art);
    // Builds the pictures in the background, at most one a frame, and waits for those that others are loading.
    static Routine Preload(std::vector<ArtRequest> requests);
    // Raised after a preload has built its pictures.
    static Event<>& SpriteLoaded();

    // A held picture is kept. It may be held before it is built.
    static void Hold(EnumUnlockKind kind, std::string_view contentKey);
    // Destroys the sprite when no other hold is left.
    static void Release(EnumUnlockKind kind, std::string_view contentKey);
    static void DropIfUnheld(EnumUnlockKind kind, std::string_view contentKey);
    // Cuts the unheld item sprites down to `keep`, longest unused first. Those that an image shows count, but stay.
    // The others that stay are shelved, which frees their pixels until they are wanted again.
    static void TrimItemSprites(int keep);

    // Packs a picture into a "PZDF" container.
    static Bytes Deflate(ByteView data);
    // Unpacks one, and passes other data through. Nothing when it is corrupt or larger than any picture.
    static std::optional<Bytes> Inflate(Bytes data);
};
