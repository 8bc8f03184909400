/*
 * Sets the chosen sides of the node to its content's preferred size and keeps the others. Without
 * sized content on the node, nothing changes. Refit is for callers that cannot wait for
 * UpdateLayout.
 */
#include "engine/canvas/ContentSizeFitter.h"

#include "engine/scene/FieldList.h"

void ContentSizeFitter::ListFields(FieldList& fields)
{
    fields.Add("_fitWidth", _fitWidth);
    fields.Add("_fitHeight", _fitHeight);
}

void ContentSizeFitter::Refit(Node& node)
{
    if (auto* fitter = node.TryGet<ContentSizeFitter>(); fitter && fitter->IsEnabled())
        fitter->UpdateLayout();
}

void ContentSizeFitter::UpdateLayout()
{
    Node& node = GetNode();
    auto* content = node.TryGet<ISizedContent>();
    if (!content)
        return;
    // The width goes first, since the height of a text depends on it.
    if (_fitWidth)
        node.SetSize({content->PreferredSize().x, node.Size().y});
    // Asks for the preferred size again, now that the new width is set.
    if (_fitHeight)
        node.SetSize({node.Size().x, content->PreferredSize().y});
}
