/*
 * Answers questions about the running game from its node tree and its UIGui at the moment of the
 * call. Nothing is kept between calls, so an answer may be outdated after the next frame.
 */
#include "playtest/Sight.h"

#include "celebrations/CelebrationGame.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/HitTest.h"
#include "ui/UIGui.h"
#include "ui/UILoadingScreen.h"
#include "ui/UIPage.h"

namespace {

// Goes depth first, a parent before its children. An inactive node hides everything below it, and
// `under` itself is not tested.
void CollectNamed(std::string_view name, const Node& under, std::vector<Node*>& all)
{
    for (const auto& child : under.Children()) {
        if (!child->IsActive())
            continue;
        if (child->Name() == name)
            all.push_back(child.get());
        CollectNamed(name, *child, all);
    }
}

} // namespace

Ref<CelebrationGame> Sight::Celebration()
{
    return OnCanvas<CelebrationGame>();
}

bool Sight::IsLoading()
{
    return !!OnCanvas<UILoadingScreen>();
}

// The menu is known by what is absent: no scene, no loading screen, no page.
bool Sight::IsInMenu()
{
    return !Scene() && !IsLoading() && !Page();
}

Ref<UIPage> Sight::Page()
{
    return UIGui::Instance()->TopmostPage();
}

bool Sight::IsPageShown(std::string_view name)
{
    return Page() && Page()->GetNode().Name() == name;
}

// Searches from the parent of the Back button. The result is dereferenced at once, so the name
// must exist there.
Node& Sight::HudButton(std::string_view name)
{
    return *Ref<Node>(UIGui::Instance()->BackButtonRect().Parent()->Find(name));
}

Node& Sight::Gui()
{
    return UIGui::Instance()->GetNode();
}

std::vector<Node*> Sight::AllNamed(std::string_view name, const Node& under)
{
    std::vector<Node*> all;
    CollectNamed(name, under, all);
    return all;
}

bool Sight::CanPress(const Node& node)
{
    // A node without a Control passes the second test. The hit test must answer this very node, so
    // one whose middle is covered by another fails, as does one whose middle is off the screen.
    const Control* control = node.TryGet<Control>();
    return node.IsActiveInHierarchy() && (!control || control->IsInteractable()) &&
           World::Root().Rect().Contains(node.WorldCenter()) && HitTest::PressTargetAt(node.WorldCenter()) == &node;
}
