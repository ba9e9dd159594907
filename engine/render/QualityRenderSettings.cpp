/*
 * Holds the sky, fog and shadow colour in a single state object obtained from the application.
 * Getters read that state directly, while setters go through one helper that stores the value and
 * moves the revision counter. The renderer copies the values into a camera's view as it draws, so
 * a change takes effect with the next camera drawn.
 */
#include "engine/render/QualityRenderSettings.h"

#include "engine/core/Application.h"
#include "engine/render/Material.h"

namespace eng {

namespace {

struct RenderState {
    std::shared_ptr<Material> Skybox;
    bool Fog = false;
    glm::vec4 FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode Mode = FogMode::Linear;
    float FogDensity = 0.01f;
    float FogStart = 0.0f;
    float FogEnd = 300.0f;
    glm::vec4 ShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    std::uint64_t Revision = 0;
};

RenderState& State() {
    return Application::System<RenderState>();
}

// Every set counts as a change, even with an equal value: turning fog on twice moves Revision by
// 2. A new setter must go through here, or readers of Revision will miss it.
template <typename T>
void Change(T& field, T value) {
    field = std::move(value);
    ++State().Revision;
}

}  // namespace

std::shared_ptr<Material> QualityRenderSettings::Skybox() {
    return State().Skybox;
}
void QualityRenderSettings::SetSkybox(std::shared_ptr<Material> skybox) {
    Change(State().Skybox, std::move(skybox));
}
bool QualityRenderSettings::Fog() {
    return State().Fog;
}
void QualityRenderSettings::SetFog(bool enabled) {
    Change(State().Fog, enabled);
}
glm::vec4 QualityRenderSettings::FogColor() {
    return State().FogColor;
}
void QualityRenderSettings::SetFogColor(const glm::vec4& color) {
    Change(State().FogColor, color);
}
FogMode QualityRenderSettings::GetFogMode() {
    return State().Mode;
}
void QualityRenderSettings::SetFogMode(FogMode mode) {
    Change(State().Mode, mode);
}
float QualityRenderSettings::FogDensity() {
    return State().FogDensity;
}
void QualityRenderSettings::SetFogDensity(float density) {
    Change(State().FogDensity, density);
}
float QualityRenderSettings::FogStartDistance() {
    return State().FogStart;
}
void QualityRenderSettings::SetFogStartDistance(float distance) {
    Change(State().FogStart, distance);
}
float QualityRenderSettings::FogEndDistance() {
    return State().FogEnd;
}
void QualityRenderSettings::SetFogEndDistance(float distance) {
    Change(State().FogEnd, distance);
}
glm::vec4 QualityRenderSettings::SubtractiveShadowColor() {
    return State().ShadowColor;
}
void QualityRenderSettings::SetSubtractiveShadowColor(const glm::vec4& color) {
    Change(State().ShadowColor, color);
}
std::uint64_t QualityRenderSettings::Revision() {
    return State().Revision;
}

void QualityRenderSettings::Reset() {
    // The counter survives the reset: at 7, the defaults come back with 8, so a reader that
    // remembered 7 sees a change instead of a restart from 0.
    const std::uint64_t revision = State().Revision + 1;
    State() = RenderState{};
    State().Revision = revision;
}

}  // namespace eng
