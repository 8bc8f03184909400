/*
 * Lists the screens of the running game under their command-line names, finds one by its name and
 * opens it through Staging. The list is built from the game's own content on each call, so the
 * game has to be launched first.
 */
#include "playtest/ScreenName.h"

#include "playtest/Sight.h"
#include "playtest/Staging.h"

namespace {

std::string Lowered(std::string_view text)
{
    std::string lowered;
    // Unsigned, because std::tolower is undefined for negative values other than EOF.
    for (const unsigned char letter : text)
        lowered += static_cast<char>(std::tolower(letter));
    return lowered;
}

} // namespace

std::vector<ScreenName> ScreenName::All()
{
    std::vector<ScreenName> all;
    for (const std::string& page : Staging::PageNames())
        all.push_back({Kind::Page, "page/" + page});
    // The category is lowered, but the key keeps its case, because Staging::FindScene compares it
    // exactly.
    for (const Ref<PuzzleScene>& scene : Sight::Game().Scenes())
        all.push_back(
            {Kind::Scene, "scene/" + Lowered(Sight::Game().GetSceneCategory(scene)->Name()) + "/" + scene->Key()});
    for (const Ref<PuzzleCategory>& category : Sight::Game().Categories())
        for (const CelebrationRef& celebration : category->Celebrations())
            all.push_back({Kind::Celebration, "celebration/" + celebration.Name()});
    return all;
}

ScreenName ScreenName::Find(std::string_view text)
{
    // Returns the listed screen and not the caller's text: "PAGE/Menu" gives "page/menu", whose
    // Key fits what Staging looks for.
    for (const ScreenName& screen : All())
        if (Lowered(screen.Text) == Lowered(text))
            return screen;
    throw std::runtime_error(fmt::format("There is no screen '{}'; `playtest list` names them all", text));
}

void ScreenName::Open(Driver& driver) const
{
    Staging staging(driver);
    if (Type == Kind::Page)
        staging.OpenPage(Key());
    else if (Type == Kind::Scene)
        staging.OpenScene(Key());
    else
        staging.OpenCelebration(Key(), true);
}
