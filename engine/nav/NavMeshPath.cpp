/*
 * Copies out, clears and measures the corners that NavMeshData::CalculatePath fills in.
 */
#include "engine/nav/NavMeshPath.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace eng {

int NavMeshPath::GetCornersNonAlloc(glm::vec3* out, int capacity) const {
    // A negative capacity is raised to 0 below, so nothing is copied.
    const int count = std::min(capacity, static_cast<int>(_corners.size()));
    std::copy_n(_corners.begin(), std::max(count, 0), out);
    return std::max(count, 0);
}

void NavMeshPath::ClearCorners() {
    _corners.clear();
    _status = NavMeshPathStatus::PathInvalid;
}

float NavMeshPath::Length() const {
    float length = 0.0f;
    // Starting at 1 gives a path of fewer than two corners a length of 0.
    for (std::size_t i = 1; i < _corners.size(); ++i) length += glm::distance(_corners[i - 1], _corners[i]);
    return length;
}

}  // namespace eng
