/*
 * Loads celebration templates in two ways, as a background routine whose progress the caller reads
 * from a shared record, or at once. Both let through only a template whose root has a
 * CelebrationGame, and both turn an exception into null.
 */
#include "game/CelebrationLoader.h"

#include "celebrations/CelebrationGame.h"

namespace {

Ref<Template> Playable(Ref<Template> source)
{
    return source && source->Root().TryGet<CelebrationGame>() ? source : nullptr;
}

// Holds the record by shared pointer, so it outlives a caller that drops its own copy.
Routine LoadRoutine(std::shared_ptr<CelebrationLoad> load)
{
    try {
        co_await Template::Preload(load->Path);
        load->Asset = Playable(Template::Load(load->Path));
    } catch (const std::exception&) {
        // LoadNow tries again when the celebration is due, and says what is wrong with it.
    }
    // Set after a failure too, so IsDone with a null Asset means that the load failed.
    load->IsDone = true;
}

} // namespace

std::shared_ptr<CelebrationLoad> CelebrationLoader::Load(Component& host, const std::string& path)
{
    auto load = std::make_shared<CelebrationLoad>();
    load->Path = path;
    host.StartRoutine(LoadRoutine(load));
    return load;
}

Ref<Template> CelebrationLoader::LoadNow(const std::string& path)
{
    Ref<Template> source;
    CallLogged([&] { source = Playable(Template::Load(path)); });
    return source;
}
