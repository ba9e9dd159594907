/*
 * Keeps the list of quality levels, the index of the current one, the anti-aliasing in force and
 * the DPI factor. The index stays inside the list because both methods that can upset it clamp it
 * and an empty list is refused. Anti-aliasing is stored apart from the level so that a switch can
 * leave it as it was.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"

namespace eng {

namespace {

struct QualityState {
    std::vector<QualityLevel> Levels = DefaultLevels();
    int Current = 2;
    // Matches the "High" level that Current starts on; change the two together.
    int AppliedAntiAliasing = 2;
    float DpiFactor = 1.0f;
    std::uint64_t Revision = 0;

    static std::vector<QualityLevel> DefaultLevels() {
        return {{"Low", ShadowQuality::Disable, 0},
                {"Medium", ShadowQuality::HardOnly, 0},
                {"High", ShadowQuality::All, 2}};
    }
};

QualityState& State() {
    return Application::System<QualityState>();
}

}  // namespace

int QualitySettings::GetQualityLevel() {
    return State().Current;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    QualityState& s = State();
    // With three levels, 7 becomes 2 and -1 becomes 0. The clamp needs a non-empty list, which
    // SetLevels guarantees.
    s.Current = std::clamp(index, 0, static_cast<int>(s.Levels.size()) - 1);
    if (applyExpensiveChanges) s.AppliedAntiAliasing = s.Levels[s.Current].AntiAliasing;
    ++s.Revision;
}

const std::vector<QualityLevel>& QualitySettings::Levels() {
    return State().Levels;
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
    // Thrown before anything is touched, so the old levels stay in force.
    if (levels.empty()) throw std::invalid_argument("QualitySettings needs at least one level");
    QualityState& s = State();
    s.Levels = std::move(levels);
    // A shorter list pulls the index down: 2 becomes 1 when two levels remain. AppliedAntiAliasing
    // keeps its value until the next SetQualityLevel that applies expensive changes.
    s.Current = std::clamp(s.Current, 0, static_cast<int>(s.Levels.size()) - 1);
    ++s.Revision;
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : State().Levels) names.push_back(level.Name);
    return names;
}

const QualityLevel& QualitySettings::Current() {
    return State().Levels[State().Current];
}

int QualitySettings::AppliedAntiAliasing() {
    return State().AppliedAntiAliasing;
}

float QualitySettings::ResolutionScalingFixedDPIFactor() {
    return State().DpiFactor;
}

void QualitySettings::SetResolutionScalingFixedDPIFactor(float factor) {
    State().DpiFactor = std::max(factor, 0.1f);
    ++State().Revision;
}

std::uint64_t QualitySettings::Revision() {
    return State().Revision;
}

void QualitySettings::Reset() {
    QualityState& s = State();
    const std::uint64_t revision = s.Revision + 1;
    s = QualityState{};
    s.Revision = revision;
}

}  // namespace eng
