#pragma once

#include "engine/scene/Template.h"

// A celebration's template on its way in.
struct CelebrationLoad {
    std::string Path;
    bool IsDone = false;
    Ref<Template> Asset;
};

// Loads the templates of celebrations. One that is missing, malformed or no celebration at all comes back as null.
class CelebrationLoader {
public:
    // In the background, as a routine of the host.
    static std::shared_ptr<CelebrationLoad> Load(Component& host, const std::string& path);
    static Ref<Template> LoadNow(const std::string& path);
};
