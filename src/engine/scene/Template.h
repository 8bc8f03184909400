#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>

// A recipe for a tree of nodes, usually the file Templates/PATH.json (docs/templates.md has the format).
// It keeps one dormant tree, which answers questions and never wakes; instantiating builds a fresh one.
class Template final : public Object {
public:
    using Recipe = std::function<std::unique_ptr<Node>()>;

    // Null when there is no such template; a ContentError when it is malformed.
    static Ref<Template> Load(const std::string& path);
    // Reads the file in the background, after which Load answers at once.
    static Routine Preload(std::string path);
    // Templates that are not files. Like loaded ones they are kept, and Load finds them, for the rest of the run.
    static Template& Parse(const std::string& path, std::string_view json);
    static Template& Define(const std::string& path, Recipe recipe);

    const std::string& Path() const { return _path; }
    const std::string& Name() const { return Root().Name(); }
    Node& Root() const;

    // The dormant root's component.
    template <class T>
    T& Get() const
    {
        return Root().Get<T>();
    }

    // Builds and wires the whole tree, then makes it the parent's last child, which wakes it.
    Node& Instantiate(Node& parent) const { return parent.Adopt(_recipe()); }

    template <class T>
    T& Instantiate(Node& parent) const
    {
        Get<T>(); // fails before a tree without one is left behind
        return Instantiate(parent).Get<T>();
    }

private:
    std::string _path;
    Recipe _recipe;
    std::unique_ptr<Node> _dormant;
};
