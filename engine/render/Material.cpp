/*
 * Stores a material's properties in two name-sorted maps and compares materials for batching.
 * LookHash gives a quick key and SameLookButEmission the exact answer; both skip the emission
 * names, so the two must change together. The setters drop the cached hash, which the next
 * LookHash call rebuilds.
 */
#include "engine/render/Material.h"

#include <functional>

namespace eng {

Material::Material(std::string shader) : _shader(std::move(shader)) {
    _colors["_Color"] = glm::vec4(1.0f);
    _colors["_EmissionColor"] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    // These shaders' own floats exist from the start, so HasProperty finds them before they are
    // set.
    if (_shader == "Dissolve") _floats["_Bang_Value"] = 0.0f;
    if (_shader == "Arc") _floats["_Arc1"] = 0.0f;
}

glm::vec4 Material::GetColor(const std::string& name) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? glm::vec4(0.0f, 0.0f, 0.0f, 1.0f) : it->second;
}

void Material::SetColor(const std::string& name, const glm::vec4& color) {
    _colors[name] = color;
    _lookHashValid = false;
}

float Material::GetFloat(const std::string& name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& name, float value) {
    _floats[name] = value;
    _lookHashValid = false;
}

bool Material::HasProperty(const std::string& name) const {
    return _colors.count(name) || _floats.count(name);
}

namespace {

bool IsEmission(const std::string& name) {
    return name == "_EmissionColor" || name == "_Emission";
}

void Mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

}  // namespace

// Walks both sorted colour maps in step, stepping over emission entries on either side. A material
// with "_Color" and "_EmissionColor" therefore matches one with an equal "_Color" alone.
bool Material::SameLookButEmission(const Material& other) const {
    if (this == &other) return true;
    if (_shader != other._shader || _floats != other._floats) return false;
    auto a = _colors.begin();
    auto b = other._colors.begin();
    while (true) {
        while (a != _colors.end() && IsEmission(a->first)) ++a;
        while (b != other._colors.end() && IsEmission(b->first)) ++b;
        // One side has run out: they match only if the other has too, with no extra colour left.
        if (a == _colors.end() || b == other._colors.end())
            return a == _colors.end() && b == other._colors.end();
        if (a->first != b->first || a->second != b->second) return false;
        ++a;
        ++b;
    }
}

// Sorted maps make the result independent of the order in which properties were set. Names are
// mixed in as well as values, so equal numbers under different names normally hash apart.
std::size_t Material::LookHash() const {
    if (_lookHashValid) return _lookHash;
    std::size_t seed = std::hash<std::string>()(_shader);
    const std::hash<float> hashFloat;
    for (const auto& [name, color] : _colors) {
        if (IsEmission(name)) continue;
        Mix(seed, std::hash<std::string>()(name));
        for (int i = 0; i < 4; ++i) Mix(seed, hashFloat(color[i]));
    }
    for (const auto& [name, value] : _floats) {
        Mix(seed, std::hash<std::string>()(name));
        Mix(seed, hashFloat(value));
    }
    _lookHash = seed;
    _lookHashValid = true;
    return seed;
}

}  // namespace eng
