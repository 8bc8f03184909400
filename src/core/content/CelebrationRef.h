#pragma once

#include <string>

class FieldValue;

// Names a celebration's template without loading it. Content files give just the name.
class CelebrationRef {
public:
    static constexpr const char* ResourceFolder = "Celebrations/";

    CelebrationRef() = default;
    explicit CelebrationRef(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    bool IsSet() const { return !_name.empty(); }
    std::string Path() const { return ResourceFolder + _name; }

private:
    std::string _name;
};

void ReadField(const FieldValue& value, CelebrationRef& field);
