#pragma once

#include "engine/base/Color.h"
#include "engine/render/Texture.h"

#include <string_view>

class Shader;

// A shader with values for its named properties. Shaders are Shaders/NAME.glsl in the content, with one or more passes;
// the texture being drawn reaches them as _MainTex.
class Material final : public Object {
public:
    // Null when there is no such shader.
    static std::unique_ptr<Material> FromShader(const std::string& shaderName);
    // The shared material Materials/NAME.json, or null.
    static Ref<Material> Load(const std::string& name);

    // Draws the colour wherever a one-channel distance field is above one half, with a smooth edge at any size.
    static Ref<Material> DistanceField();

    explicit Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}

    std::unique_ptr<Material> Clone() const;

    // 0 for a property that was never set.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    void SetVector(std::string_view property, Vec4 value);
    void SetColor(std::string_view property, Color value);
    void SetTexture(std::string_view property, Ref<Texture> texture);
    Vec4 GetVector(std::string_view property) const;
    Ref<Texture> GetTexture(std::string_view property) const;

    Shader& GetShader() const { return *_shader; }

private:
    struct Property {
        std::string Name;
        Vec4 Value{0};
        Ref<Texture> Picture;
    };

    const Property* Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name);

    std::shared_ptr<Shader> _shader;
    std::vector<Property> _properties;
};
