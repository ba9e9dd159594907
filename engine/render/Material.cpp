#include "engine/render/Material.h"

namespace eng {

Material::Material(std::string shader) : _shader(std::move(shader)) {
    _colors["_Color"] = glm::vec4(1.0f);
    _colors["_EmissionColor"] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    if (_shader == "Dissolve") _floats["_Bang_Value"] = 0.0f;
    if (_shader == "Arc") _floats["_Arc1"] = 0.0f;
}

glm::vec4 Material::GetColor(const std::string& name) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? glm::vec4(0.0f, 0.0f, 0.0f, 1.0f) : it->second;
}

void Material::SetColor(const std::string& name, const glm::vec4& color) {
    _colors[name] = color;
}

float Material::GetFloat(const std::string& name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& name, float value) {
    _floats[name] = value;
}

bool Material::HasProperty(const std::string& name) const {
    return _colors.count(name) || _floats.count(name);
}

}  // namespace eng
