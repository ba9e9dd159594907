#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshPath.h"
#include "level/tutorial/PointingArrow.h"
#include "level/tutorial/PointsPath.h"

namespace Pooling {
class IPoolService;
}

// A trail of arrows on the ground along the navigation path from the hero to a target: one every
// _distanceBetweenArrows, none within _distanceFromTarget of the target or _distanceFromOrigin of the hero.
// The trail follows the hero every frame while shown. Arrows are kept and reused by index.
class PathHintVisualisator : public eng::Component {
public:
    static constexpr int MAX_CORNERS = 128;

    float _distanceFromTarget = 3.0f;
    float _distanceFromOrigin = 2.0f;
    float _distanceBetweenArrows = 1.0f;
    // The arrow template; copies come from the pool service, or are built here when there is none.
    eng::Ref<PointingArrow> _arrowPrefub;
    Pooling::IPoolService* poolService = nullptr;

    void Initialize(eng::Transform* player);
    void ShowPath(eng::Transform* to);
    void HidePath();
    void UpdatePath(const glm::vec3& originPosition, const glm::vec3& targetPosition, bool isInstant);
    void FillCorners(int cornersCount);
    void FindArrowPoints(bool isInstant);
    void SetArrowPositionAndRotation(int rotationIndex, const glm::vec3& position, const glm::vec3& direction,
                                     bool isInstant);
    void ShowAllArrowsTo(int indexToShow);
    void HideAllArrowsFrom(int indexToStartPop);
    PointingArrow* CreateArrow(const glm::vec3& position, const glm::quat& rotation);
    eng::Routine HideAllArrows();

    void Update() override;

    bool IsShowingPath() const { return _showingPath; }
    const std::vector<eng::Ref<PointingArrow>>& SpawnedArrows() const { return _spawnedArrows; }
    // Arrows shown now.
    int ActiveArrowsCount() const;

private:
    bool _showingPath = false;
    eng::NavMeshPath _navMeshPath;
    eng::Ref<eng::Transform> _origin;
    eng::Ref<eng::Transform> _target;
    PointsPath _pointsPath{MAX_CORNERS};
    std::array<glm::vec3, MAX_CORNERS> _cachedCorners{};
    std::vector<eng::Ref<PointingArrow>> _spawnedArrows = [] {
        std::vector<eng::Ref<PointingArrow>> arrows;
        arrows.reserve(MAX_CORNERS);
        return arrows;
    }();
};
