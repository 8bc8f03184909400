#pragma once

#include "engine/scene/World.h"
#include "game/UIGameService.h"

class UIPage;

// What the bot can see of the running game. It only ever looks. What is not there is null.
class Sight {
public:
    static UIGameService& Game() { return *UIGameService::Instance(); }
    // The instances, not their templates.
    static Ref<PuzzleScene> Scene() { return OnCanvas<PuzzleScene>(); }
    static Ref<CelebrationGame> Celebration();
    // Until the loading screen has faded away.
    static bool IsLoading();
    static bool IsInMenu();
    // The topmost one.
    static Ref<UIPage> Page();
    static bool IsPageShown(std::string_view name);
    // One of the buttons over a scene: "Back", "Play" or "PlaySmall".
    static Node& HudButton(std::string_view name);
    static Node& Gui();

    // The active nodes with such a component, or of this name, in drawing order.
    template <class T>
    static std::vector<T*> AllActive(const Node& under = World::Root())
    {
        std::vector<T*> all = under.FindAllBelow<T>();
        std::erase_if(all, [](const T* component) { return !component->IsActiveAndEnabled(); });
        return all;
    }

    template <class T>
    static Ref<T> FirstActive(const Node& under = World::Root())
    {
        const std::vector<T*> all = AllActive<T>(under);
        return all.empty() ? nullptr : all.front();
    }

    static std::vector<Node*> AllNamed(std::string_view name, const Node& under);

    // Whether a press on the node's middle would go to it, and be heeded.
    static bool CanPress(const Node& node);

private:
    template <class T>
    static Ref<T> OnCanvas()
    {
        for (const auto& child : Gui().Parent()->Children())
            if (T* found = child->TryGet<T>(); found && found->IsActiveAndEnabled())
                return found;
        return nullptr;
    }
};
