/*
 * Keeps a process-wide list of enabled lights, which the enable and disable callbacks maintain,
 * and converts a light into plain data with its direction and position read from its transform at
 * that moment.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace eng {

namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

const std::vector<Light*>& Light::AllLights() {
    return Registry();
}

void Light::OnEnable() {
    // The search keeps a repeated enable from listing the light twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Light::OnDisable() {
    auto& lights = Registry();
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

void Light::OnDestroy() {
    // Leaves no dangling pointer in the list; removing a light that is already gone changes
    // nothing.
    OnDisable();
}

LightData Light::ToData() const {
    LightData data;
    data.Type = Type;
    data.Direction = GetTransform().Forward();
    data.Position = GetTransform().GetPosition();
    data.Color = glm::vec3(Color);
    data.Intensity = Intensity;
    data.Range = Range;
    return data;
}

}  // namespace eng
