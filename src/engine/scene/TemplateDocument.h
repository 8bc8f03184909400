#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

class FieldValue;
class Node;

// The parsed text of a template, with the templates that its nodes are made "from" merged in.
class TemplateDocument {
public:
    TemplateDocument(const std::string& path, std::string_view text);

    static std::string FileOf(const std::string& path) { return "Templates/" + path + ".json"; }

    // A fresh tree with all of its fields set, not yet part of the world.
    std::unique_ptr<Node> Build() const;

    // Sets the node's rectangle and transform from the properties that the value gives.
    static void ReadPlacement(const FieldValue& source, Node& node);

private:
    std::string _file;
    std::shared_ptr<const nlohmann::ordered_json> _root;
};
