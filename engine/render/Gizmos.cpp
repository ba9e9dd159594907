/*
 * Collects debug lines, and the callbacks that draw them, in one static state. A pass is
 * BeginPass, RunDrawers for each camera, then EndPass. PassEnd splits the line list: lines before
 * it are dropped by the next BeginPass, while lines added after EndPass last through one more
 * pass.
 */
#include "engine/render/Gizmos.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace eng {

namespace {

struct GizmoState {
    std::vector<Gizmos::Line> Lines;
    std::vector<std::pair<int, std::function<void()>>> Drawers;
    int NextId = 1;
    // Lines[0, PassEnd) were drawn by the last pass.
    std::size_t PassEnd = 0;
};

GizmoState& State() {
    static GizmoState state;
    return state;
}

}  // namespace

glm::vec4 Gizmos::color{1.0f};

void Gizmos::DrawLine(const glm::vec3& from, const glm::vec3& to) {
    State().Lines.push_back({from, to, color});
}

const std::vector<Gizmos::Line>& Gizmos::Lines() {
    return State().Lines;
}

int Gizmos::AddDrawer(std::function<void()> drawer) {
    GizmoState& s = State();
    // Ids count up and aren't reused before Reset, so removing an old id can't hit a newer drawer.
    s.Drawers.emplace_back(s.NextId, std::move(drawer));
    return s.NextId++;
}

void Gizmos::RemoveDrawer(int id) {
    auto& drawers = State().Drawers;
    std::erase_if(drawers, [id](const auto& entry) { return entry.first == id; });
}

void Gizmos::BeginPass() {
    GizmoState& s = State();
    // With 10 lines and PassEnd 7, the first 7 go and the 3 added since move to the front.
    s.Lines.erase(s.Lines.begin(),
                  s.Lines.begin() + static_cast<std::ptrdiff_t>(std::min(s.PassEnd, s.Lines.size())));
    s.PassEnd = 0;
}

void Gizmos::EndPass() {
    State().PassEnd = State().Lines.size();
}

void Gizmos::RunDrawers() {
    const auto drawers = State().Drawers;  // a drawer may remove itself
    for (const auto& [id, drawer] : drawers) drawer();
}

void Gizmos::Reset() {
    State() = GizmoState{};
    color = glm::vec4(1.0f);
}

}  // namespace eng
