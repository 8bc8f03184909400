/*
 * Keeps templates by path and builds each from a recipe. Load and Preload read the file and go
 * through Parse to Define, which lists the template, runs the recipe once for the dormant tree and
 * takes the entry out again if that throws. The table is shared, and Load looks there before it
 * reads a file.
 */
#include "engine/scene/Template.h"

#include "engine/base/Static.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/TemplateDocument.h"
#include "engine/storage/Resources.h"

#include <unordered_map>

namespace {

struct LoadedTemplates {
    std::unordered_map<std::string, std::unique_ptr<Template>> ByPath;
};

Template* FindLoaded(const std::string& path)
{
    const auto& templates = Static<LoadedTemplates>().ByPath;
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : found->second.get();
}

} // namespace

Ref<Template> Template::Load(const std::string& path)
{
    if (Template* loaded = FindLoaded(path))
        return loaded;
    const auto bytes = Resources::Read(TemplateDocument::FileOf(path));
    return bytes ? &Parse(path, AsText(*bytes)) : nullptr;
}

Routine Template::Preload(std::string path)
{
    ResourceRequest request = Resources::ReadAsync(TemplateDocument::FileOf(path));
    while (!request.IsDone())
        co_await NextFrame();
    // Load may have read the same path during the wait, and defining it again would destroy the
    // template that others refer to.
    if (const auto bytes = request.Take(); bytes && !FindLoaded(path))
        Parse(path, AsText(*bytes));
}

Template& Template::Parse(const std::string& path, std::string_view json)
{
    return Define(path, [document = TemplateDocument(path, json)] { return document.Build(); });
}

Template& Template::Define(const std::string& path, Recipe recipe)
{
    // It is listed before it is built, so that templates may refer to each other.
    auto& templates = Static<LoadedTemplates>().ByPath;
    Template& defined = *(templates[path] = std::make_unique<Template>());
    defined._path = path;
    defined._recipe = std::move(recipe);
    try {
        defined._dormant = defined._recipe();
    } catch (...) {
        templates.erase(path);
        throw;
    }
    return defined;
}

Node& Template::Root() const
{
    // While the recipe first runs there is no dormant tree yet, so a template that refers to
    // itself is found by Load but fails here.
    if (!_dormant)
        throw ContentError(_path + ": the template is needed to build itself");
    return *_dormant;
}
