/*
 * Loads materials by name, keeps the shared ones, and stores the property values that go with a
 * shader. A shared material is read from its JSON file on first use and owned by a static map, so
 * callers get references to one object and see each other's changes. Clone gives a copy with its
 * own values. The getters and setters go through Find and FindOrAdd, which search a plain list by
 * name.
 */
#include "engine/render/Material.h"

#include "engine/base/Lists.h"
#include "engine/base/Static.h"
#include "engine/render/Shader.h"
#include "engine/scene/FieldList.h"
#include "engine/storage/Resources.h"

#include <unordered_map>

namespace {

constexpr const char* DistanceFieldSource = R"(
vec4 Pass0()
{
    float field = texture(_MainTex, Uv).r;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
    return Tint * clamp((field - 0.5) / perPixel + 0.5, 0.0, 1.0);
})";

struct SharedMaterials {
    std::unordered_map<std::string, std::unique_ptr<Material>> ByName;
    Material DistanceField{std::make_shared<Shader>("DistanceField", DistanceFieldSource)};
};

void ReadProperty(Material& material, const std::string& name, const FieldValue& value)
{
    if (value.IsNumber())
        return material.SetFloat(name, value.AsFloat());
    Color channels;
    ReadField(value, channels);
    material.SetColor(name, channels);
}

std::unique_ptr<Material> ReadMaterial(const FieldValue& file)
{
    // Null when the shader cannot be loaded, and the properties are then ignored.
    std::unique_ptr<Material> material = Material::FromShader(file.Member("shader").AsText());
    if (material && file.Has("properties"))
        file.Member("properties").ForEachMember([&](const std::string& name, const FieldValue& value) {
            ReadProperty(*material, name, value);
        });
    return material;
}

} // namespace

std::unique_ptr<Material> Material::FromShader(const std::string& shaderName)
{
    std::shared_ptr<Shader> shader = Shader::Load(shaderName);
    return shader ? std::make_unique<Material>(std::move(shader)) : nullptr;
}

Ref<Material> Material::Load(const std::string& name)
{
    // A reference to the map's own slot, so filling it below also stores the material. A name
    // without a file leaves a null slot, and the next call looks for the file again.
    std::unique_ptr<Material>& material = Static<SharedMaterials>().ByName[name];
    if (const std::string path = "Materials/" + name + ".json"; !material && Resources::Exists(path))
        FieldValue::ReadFile(path, [&](const FieldValue& file) { material = ReadMaterial(file); });
    return material.get();
}

Ref<Material> Material::DistanceField()
{
    return Static<SharedMaterials>().DistanceField;
}

std::unique_ptr<Material> Material::Clone() const
{
    // The shader is shared, while the list of values is copied.
    auto copy = std::make_unique<Material>(_shader);
    copy->_properties = _properties;
    return copy;
}

const Material::Property* Material::Find(std::string_view name) const
{
    return FindIf(_properties, [&](const Property& property) { return property.Name == name; });
}

Material::Property& Material::FindOrAdd(std::string_view name)
{
    if (!Find(name))
        _properties.push_back({std::string(name)});
    // Searches again because push_back may have moved the list. For the same reason the returned
    // reference holds only until another property is added.
    return _properties[Find(name) - _properties.data()];
}

float Material::GetFloat(std::string_view property) const
{
    return GetVector(property).x;
}

Vec4 Material::GetVector(std::string_view property) const
{
    const Property* found = Find(property);
    return found ? found->Value : Vec4(0);
}

Ref<Texture> Material::GetTexture(std::string_view property) const
{
    const Property* found = Find(property);
    return found ? found->Picture : nullptr;
}

void Material::SetFloat(std::string_view property, float value)
{
    // A number lives in x, where GetFloat reads it, and the other three channels become 0.
    SetVector(property, {value, 0, 0, 0});
}

void Material::SetVector(std::string_view property, Vec4 value)
{
    FindOrAdd(property).Value = value;
}

void Material::SetColor(std::string_view property, Color value)
{
    SetVector(property, {value.r, value.g, value.b, value.a});
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture)
{
    // A property has separate places for a value and a texture, so setting one leaves the other.
    FindOrAdd(property).Picture = texture;
}
