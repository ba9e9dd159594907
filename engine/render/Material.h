#pragma once

#include <cstddef>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>

namespace eng {

/// Surface settings of a mesh: a shader name and named colour and float properties,
/// read by the shader under the same names ("_Color", "_EmissionColor", "_Emission",
/// "_Arc1", "_Bang_Value", ...).
class Material {
public:
    /// Makes a material for `shader` ("Lit", "Unlit", "Dissolve" or "Arc") with a white "_Color".
    explicit Material(std::string shader = "Lit");

    /// The main colour ("_Color").
    glm::vec4 GetColor() const { return GetColor("_Color"); }
    /// Sets the main colour ("_Color").
    void SetColor(const glm::vec4& color) { SetColor("_Color", color); }
    /// A named colour; black when the material has none under that name.
    glm::vec4 GetColor(const std::string& name) const;
    /// Sets (or adds) a named colour.
    void SetColor(const std::string& name, const glm::vec4& color);
    /// A named float; 0 when the material has none under that name.
    float GetFloat(const std::string& name) const;
    /// Sets (or adds) a named float.
    void SetFloat(const std::string& name, float value);
    /// A named integer (kept as a float, as shaders take it); 0 when absent.
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    /// Sets (or adds) a named integer.
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    /// True when a colour or float of that name was set or comes with the shader.
    bool HasProperty(const std::string& name) const;
    /// The shader's name.
    const std::string& Shader() const { return _shader; }
    /// A separate copy (renderers give each object its own when it is edited).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
    /// True when both draw alike but for their emission ("_EmissionColor", "_Emission"): same
    /// shader and every other property equal. Such materials on one mesh draw in one instanced call.
    bool SameLookButEmission(const Material& other) const;
    /// A hash of what SameLookButEmission compares (equal looks, equal hashes).
    std::size_t LookHash() const;

private:
    std::string _shader;
    std::map<std::string, glm::vec4> _colors;
    std::map<std::string, float> _floats;
    // LookHash is asked for every draw of every frame; it is kept until a property changes.
    mutable std::size_t _lookHash = 0;
    mutable bool _lookHashValid = false;
};

}  // namespace eng
