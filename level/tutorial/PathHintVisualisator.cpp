/*
 * Keeps a row of arrows laid along the navigation path between two transforms. Each pass asks the
 * nav mesh for corners, loads them in reverse into the points path, then walks that path at a
 * fixed spacing and assigns one arrow to each stop. Arrows beyond the last stop are hidden but
 * stay in the list for the next pass. Initialize supplies the origin and ShowPath the target;
 * without both, no path is computed.
 */
#include "level/tutorial/PathHintVisualisator.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "frame/pools/IPoolService.h"

namespace {

// The rotation whose forward (+z) is `forward`; none for a zero direction.
glm::quat LookRotation(const glm::vec3& forward) {
    if (glm::length(forward) < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // A nearly vertical forward is almost parallel to the usual up vector, and their cross product
    // would be too short to normalize, so another axis stands in.
    if (std::abs(glm::dot(f, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = glm::normalize(glm::cross(up, f));
    // The columns are the rotated x, y and z axes. Forward (1, 0, 0) gives right (0, 0, -1) and up
    // (0, 1, 0).
    return glm::quat_cast(glm::mat3(right, glm::cross(f, right), f));
}

}  // namespace

void PathHintVisualisator::Initialize(eng::Transform* player) {
    _navMeshPath = eng::NavMeshPath();
    _origin = eng::Ref<eng::Transform>(player);
}

void PathHintVisualisator::ShowPath(eng::Transform* to) {
    _target = eng::Ref<eng::Transform>(to);
    _showingPath = true;
    if (_origin && _target) UpdatePath(_origin->GetPosition(), _target->GetPosition(), true);
}

void PathHintVisualisator::HidePath() {
    // The flag drops first: otherwise Update would show the arrows again while the routine is
    // hiding them one by one.
    _showingPath = false;
    StartRoutine(HideAllArrows());
}

void PathHintVisualisator::Update() {
    if (!_showingPath || !_origin || !_target) return;
    UpdatePath(_origin->GetPosition(), _target->GetPosition(), false);
}

void PathHintVisualisator::UpdatePath(const glm::vec3& originPosition, const glm::vec3& targetPosition,
                                      bool isInstant) {
    _showingPath = true;
    // When no path is found the arrows keep their last places instead of vanishing.
    if (!eng::NavMesh::CalculatePath(originPosition, targetPosition, _navMeshPath)) return;
    // At most MAX_CORNERS corners fit the cache; the returned count says how many entries belong
    // to this path.
    const int count = _navMeshPath.GetCornersNonAlloc(_cachedCorners.data(), MAX_CORNERS);
    FillCorners(count);
    FindArrowPoints(isInstant);
}

void PathHintVisualisator::FillCorners(int cornersCount) {
    // From the target back to the hero: arrows are counted from the target.
    _pointsPath.ClearPath();
    for (int i = cornersCount - 1; i >= 0; --i)
        _pointsPath.AddPoint(_cachedCorners[static_cast<std::size_t>(i)]);
    _pointsPath.CalculateDistances();
}

void PathHintVisualisator::FindArrowPoints(bool isInstant) {
    float distance = _distanceFromTarget;
    // With the default distances a 10 m path gives a limit of 8, so arrows stand at 3, 4, 5, 6 and
    // 7 m from the target. A path of 5 m or less gets none, and the hide call below then clears
    // the whole trail.
    const float limit = _pointsPath.TotalDistance() - _distanceFromOrigin;
    int shown = 0;
    // A spacing of zero or less would never end the walk.
    const float step = _distanceBetweenArrows > 0.01f ? _distanceBetweenArrows : 0.01f;
    while (distance < limit && shown < MAX_CORNERS) {
        glm::vec3 position;
        glm::vec3 direction;
        _pointsPath.SamplePointByDistance(distance, position, direction);
        SetArrowPositionAndRotation(shown, position, direction, isInstant);
        ++shown;
        distance += step;
    }
    // Showing comes after placing, and a hidden arrow ignores MoveTo. A newly shown arrow
    // therefore starts at the hero and begins to glide on the next pass.
    ShowAllArrowsTo(shown);
    HideAllArrowsFrom(shown);
}

void PathHintVisualisator::SetArrowPositionAndRotation(int rotationIndex, const glm::vec3& position,
                                                       const glm::vec3& direction, bool isInstant) {
    // The path runs from the target back to the hero: arrows look the other way, toward the target.
    glm::vec3 flat = -direction;
    // Slopes are dropped so that arrows lie level. A direction with no horizontal part becomes
    // zero here, and LookRotation answers it with no rotation.
    flat.y = 0.0f;
    const glm::quat rotation = LookRotation(flat);
    PointingArrow* arrow = nullptr;
    if (rotationIndex < static_cast<int>(_spawnedArrows.size())) {
        arrow = _spawnedArrows[static_cast<std::size_t>(rotationIndex)].Get();
    }
    if (arrow == nullptr) {
        arrow = CreateArrow(position, rotation);
        if (arrow == nullptr) return;
        arrow->GetTransform().SetRotation(rotation);
        // An arrow that was destroyed leaves an empty reference, and its replacement takes the
        // same slot so that indices keep matching stops.
        if (rotationIndex < static_cast<int>(_spawnedArrows.size())) {
            _spawnedArrows[static_cast<std::size_t>(rotationIndex)] = eng::Ref<PointingArrow>(arrow);
        } else {
            _spawnedArrows.emplace_back(arrow);
        }
    }
    arrow->MoveTo(position, rotation, isInstant);
}

void PathHintVisualisator::ShowAllArrowsTo(int indexToShow) {
    const int count = std::min(indexToShow, static_cast<int>(_spawnedArrows.size()));
    for (int i = 0; i < count; ++i) {
        if (auto& arrow = _spawnedArrows[static_cast<std::size_t>(i)])
            arrow->ShowFrom(_origin.Get(), _target.Get());
    }
}

void PathHintVisualisator::HideAllArrowsFrom(int indexToStartPop) {
    for (int i = static_cast<int>(_spawnedArrows.size()) - 1; i >= indexToStartPop && i >= 0; --i) {
        // These arrows fly back into the hero while they shrink, unlike those hidden by
        // HideAllArrows, which shrink in place.
        if (auto& arrow = _spawnedArrows[static_cast<std::size_t>(i)]) arrow->Hide(_origin.Get(), false);
    }
}

PointingArrow* PathHintVisualisator::CreateArrow(const glm::vec3& position, const glm::quat& rotation) {
    if (poolService != nullptr && _arrowPrefub) {
        return poolService->Spawn(_arrowPrefub.Get(), position, rotation, &GetTransform());
    }
    PointingArrow* arrow = PointingArrow::Build(&GetTransform());
    arrow->GetTransform().SetPosition(position);
    arrow->GetTransform().SetRotation(rotation);
    return arrow;
}

eng::Routine PathHintVisualisator::HideAllArrows() {
    // The highest index is the arrow nearest the hero, so the trail vanishes from the hero toward
    // the target. Hidden arrows cost no wait: 20 visible ones take about 20 * 0.05 = 1 s.
    for (int i = static_cast<int>(_spawnedArrows.size()) - 1; i >= 0; --i) {
        PointingArrow* arrow = _spawnedArrows[static_cast<std::size_t>(i)].Get();
        if (arrow == nullptr || !arrow->IsActive()) continue;
        arrow->Hide(_origin.Get(), true);
        co_yield eng::WaitForSeconds{0.05f};
    }
}

int PathHintVisualisator::ActiveArrowsCount() const {
    int count = 0;
    for (const auto& arrow : _spawnedArrows) count += (arrow && arrow->IsActive()) ? 1 : 0;
    return count;
}
